#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "screens/gallery/MyCategoryItem.h"

namespace PelkoParade::UI {

// A horizontal bar of category tabs in a scroll list ("Scroll", its content holding the layout
// group and the template tab "Scroll/Content/Tab"). Tabs are made on demand and never destroyed;
// the selected one is scrolled to the middle as far as the list allows.
class MyCategoryBar final : public Engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.6f;

    void Init(float space_left, float space_right);
    // Nothing for a negative index or one past the names.
    void SetData(const std::vector<std::string>& names, int index);
    void SelectIndex(int index, bool moveFlag, bool immediately);
    void SelectStr(const std::string& name, bool immediately);
    void ResetContent();
    // The normalised scroll position that centres the tab as far as the list allows.
    static float CentringPosition(float tabX, float barWidth, float contentWidth);

    float Spacing() const;
    const std::vector<Engine::Ref<MyCategoryItem>>& Tabs() const { return m_categoryBarItemPool; }
    Engine::ScrollRect* scrollRect() const { return m_scrollRect.Get(); }

    std::function<void(const std::string&)> m_clickAction;

private:
    void MoveToIndex(int index, bool immediately);

    Engine::Ref<Engine::HorizontalLayoutGroup> m_hl;
    Engine::Ref<MyCategoryItem> m_categoryBarItemTemplate;
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::ContentSizeFitter> m_fitter;
    std::vector<std::string> m_listStr;
    float m_toolWidth = 0.0f;
    std::vector<Engine::Ref<MyCategoryItem>> m_categoryBarItemPool;
    Engine::TweenRef<> m_tweener;
};

}  // namespace PelkoParade::UI
