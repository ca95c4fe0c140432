/*
 * Builds a list entry and pairs each optional vector with a flag set in the same call, so a zero
 * size or position that was given can be told from one that never was.
 */
#include "framework/ui/ScrollViewItemData.h"

#include <utility>

namespace KavoFramWork {

ScrollViewItemData::ScrollViewItemData(std::string templateName, std::any data)
    : m_templateName(std::move(templateName)), m_data(std::move(data)) {}

// A size given here counts as valid at once, even a zero one.
ScrollViewItemData::ScrollViewItemData(std::string templateName, std::any data, Engine::Vector2 size,
                                       bool isSpace)
    : m_templateName(std::move(templateName)),
      m_data(std::move(data)),
      m_isSizeValid(true),
      m_size(size),
      m_isSpace(isSpace) {}

void ScrollViewItemData::SetSize(Engine::Vector2 size) {
    m_size = size;
    m_isSizeValid = true;
}

void ScrollViewItemData::SetPresetPos(Engine::Vector2 position) {
    m_presetPos = position;
    m_isPresetPosValid = true;
}

}  // namespace KavoFramWork
