#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PelkoParade::UI {

class MyCategoryBar;

// One tab of the category bar: its label in the selected ("Select") and normal ("Normal") look,
// the selection image ("SelectImg") and the tap area ("Button"), widened over the gaps between
// tabs. The tab is as wide as its label plus a margin, at least kMinWidth.
class MyCategoryItem final : public Engine::Behaviour {
public:
    static constexpr float m_wing = 40.0f;
    static constexpr float m_minH = 120.0f;
    static constexpr int m_fontSize = 42;

    // Binds its parts for the bar (once) and stretches the tap area over the half gaps.
    MyCategoryItem* Init(MyCategoryBar* bar);
    // Shows the name's text; the tab's width (0 for a tab not yet set up).
    float SetItem(const std::string& name);
    void SetClick(std::function<void(const std::string&)> action);
    void SetState(bool selected);
    const std::string& showStr() const { return m_showStr; }
    bool IsSelected() const;
    float Width() const;
    // The width of a tab whose label prefers that width.
    static float TabWidth(float labelPreferredWidth);

private:
    bool m_haveInit = false;
    Engine::Ref<Engine::Text> m_selectText;
    Engine::Ref<Engine::Text> m_normalText;
    Engine::Ref<Engine::Button> m_btn;
    Engine::Ref<Engine::LayoutElement> m_element;
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::RectTransform> rect_btn;
    Engine::Ref<Engine::Image> m_selectImg;
    Engine::Ref<MyCategoryBar> categoryBar;
    std::string m_showStr;
};

}  // namespace PelkoParade::UI
