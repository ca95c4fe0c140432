/*
 * Keeps values and actions in two separate maps, so one key may name both a value and an action.
 * Writers drop empty keys, and lookups answer an empty result without adding an entry.
 */
#include "framework/ui/UIWindowContextData.h"

namespace KavoFramWork {

UIWindowContextData::UIWindowContextData(std::string name, std::any data, const Map& map)
    : m_name(std::move(name)), m_data(std::move(data)) {
    for (const auto& [key, value] : map) {
        Set(key, value);
    }
}

// Hands out a copy, so a changed value has to go back through Set. An empty result does not prove
// the key is missing: Set also stores an empty std::any, and ContainsKey tells the two apart.
std::any UIWindowContextData::Get(const std::string& key) const {
    auto found = m_DicDatas.find(key);
    return found != m_DicDatas.end() ? found->second : std::any();
}

void UIWindowContextData::Set(const std::string& key, std::any value) {
    if (!key.empty()) {
        m_DicDatas[key] = std::move(value);
    }
}

void UIWindowContextData::Remove(const std::string& key) {
    m_DicDatas.erase(key);
}

bool UIWindowContextData::ContainsKey(const std::string& key) const {
    return !key.empty() && m_DicDatas.contains(key);
}

void UIWindowContextData::AddAction(const std::string& key, std::function<void()> action) {
    if (!key.empty() && action) {
        m_DicActions[key] = std::move(action);
    }
}

void UIWindowContextData::RemoveAction(const std::string& key) {
    m_DicActions.erase(key);
}

bool UIWindowContextData::ContainsActionKey(const std::string& key) const {
    return !key.empty() && m_DicActions.contains(key);
}

std::function<void()> UIWindowContextData::GetAction(const std::string& key) const {
    auto found = m_DicActions.find(key);
    return found != m_DicActions.end() ? found->second : std::function<void()>();
}

}  // namespace KavoFramWork
