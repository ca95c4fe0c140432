/*
 * Holds a small integer set twice, as a bit mask for quick membership tests and as a list that
 * remembers the adding order. A missing list marks a default value, the one state in which
 * SetMultipleIntValue still accepts a mask.
 */
#include "framework/core/persistence/MultipleInt.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace KavoFramWork {

MultipleInt::MultipleInt(std::uint64_t mask) : m_SrcData(mask), m_SrcList(std::vector<int>{}) {
    // Walks the bits upwards, so mask 10 gives the list 1, 3.
    for (int i = kMinValue; i <= kMaxValue; ++i) {
        if ((mask & Bit(i)) != 0) {
            m_SrcList->push_back(i);
        }
    }
}

MultipleInt::MultipleInt(std::vector<int> members) : m_SrcList(std::vector<int>{}) {
    // Collected locally and stored only after every member has passed, so a list such as 3, 3
    // leaves both mask and list empty.
    std::uint64_t mask = 0;
    for (int member : members) {
        if (member < kMinValue || member > kMaxValue || (mask & Bit(member)) != 0) {
            Engine::Log::Error("List error, please check!");
            return;
        }
        mask |= Bit(member);
    }
    m_SrcData = mask;
    *m_SrcList = std::move(members);
}

void MultipleInt::SetMultipleIntValue(std::uint64_t mask) {
    if (m_SrcData == 0 && !m_SrcList) {
        *this = MultipleInt(mask);
    }
}

bool MultipleInt::AddTarget(int i) {
    if (Contains(i)) {
        return false;
    }
    m_SrcData |= Bit(i);
    // A default value gets its list with the first member added.
    if (!m_SrcList) {
        m_SrcList.emplace();
    }
    m_SrcList->push_back(i);
    return true;
}

bool MultipleInt::RemoveTarget(int i) {
    // A mask smaller than the bit cannot contain it: 5 < 8 rules out member 3 at once.
    if (m_SrcData < Bit(i)) {
        return false;
    }
    m_SrcData &= ~Bit(i);
    if (!m_SrcList) {
        return false;
    }
    auto found = std::find(m_SrcList->begin(), m_SrcList->end(), i);
    if (found == m_SrcList->end()) {
        return false;
    }
    m_SrcList->erase(found);
    return true;
}

bool MultipleInt::Contains(int i) const {
    return (m_SrcData & Bit(i)) != 0;
}

std::vector<int> MultipleInt::GetMultipleArray() const {
    return m_SrcList ? *m_SrcList : std::vector<int>{};
}

std::string MultipleInt::ToString() const {
    std::string text;
    for (int member : GetMultipleArray()) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(member);
    }
    return text;
}

}  // namespace KavoFramWork
