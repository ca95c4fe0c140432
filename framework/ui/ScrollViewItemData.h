/*
 * Carries what a list view needs to know about one entry. Size and preset position mean something
 * once their valid flags are true; until then the getters return the members' initial values.
 */
#pragma once

#include <any>
#include <string>

#include "framework/ui/IScrollViewItemDataHandler.h"

namespace KavoFramWork {

// The plain list entry: a template name, a payload and, when given, a declared size. Neither
// valid flag is ever cleared once set.
class ScrollViewItemData : public IScrollViewItemDataHandler {
public:
    ScrollViewItemData(std::string templateName, std::any data);
    ScrollViewItemData(std::string templateName, std::any data, Engine::Vector2 size, bool isSpace = false);

    // Index, size and position handling is final, so of these accessors a subclass can change just
    // the template name, the payload and the space flag.
    int index() const final { return m_index; }
    void SetIndex(int index) final { m_index = index; }
    Engine::Vector2 size() const final { return m_size; }
    void SetSize(Engine::Vector2 size) final;
    Engine::Vector2 presetPos() const final { return m_presetPos; }
    void SetPresetPos(Engine::Vector2 position) final;
    // Refers to the member, so the result is valid no longer than this entry.
    const std::string& GetTemplateName() const override { return m_templateName; }
    const std::any& GetData() const override { return m_data; }
    bool IsSizeValid() const final { return m_isSizeValid; }
    bool IsPresetPosValid() const final { return m_isPresetPosValid; }
    bool IsSpaceItem() const override { return m_isSpace; }

private:
    // Starts at 0, so the value alone does not tell whether SetIndex was called.
    int m_index = 0;
    std::string m_templateName;
    std::any m_data;
    bool m_isSizeValid = false;
    Engine::Vector2 m_size;
    bool m_isPresetPosValid = false;
    Engine::Vector2 m_presetPos;
    bool m_isSpace = false;
};

}  // namespace KavoFramWork
