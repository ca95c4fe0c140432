/*
 * Builds a row of tabs from a list of names, marks one as selected and scrolls it towards the
 * middle of the bar. Init must run first, since it binds the list, measures the bar and turns the
 * scene's own tab into the template. SetData then fills a pool of tabs, rebuilds the layout and
 * selects a tab, in that order, because the scroll target is worked out from laid-out positions.
 * Taps travel from a tab through the bar to m_clickAction, which decides what to do; the bar does
 * not select the tapped tab itself.
 */
#include "screens/gallery/MyCategoryBar.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/ui/GameHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

// The layout group is bound before the template tab is set up, because the tab's own Init asks the
// bar for Spacing() to size its tap area.
void MyCategoryBar::Init(float space_left, float space_right) {
    m_rect = static_cast<Engine::RectTransform*>(GetSceneObject()->GetTransform());
    m_scrollRect = GetSceneObject()->GetComponentInChildren<Engine::ScrollRect>(true);
    m_hl = UIChild::Get<Engine::HorizontalLayoutGroup>(*this, "Scroll/Content");
    m_categoryBarItemPool.clear();
    if (Engine::SceneObject* tab = UIChild::Object(*this, "Scroll/Content/Tab")) {
        MyCategoryItem* item = tab->GetOrAddComponent<MyCategoryItem>();
        m_categoryBarItemTemplate = item->Init(this);
        m_categoryBarItemPool.emplace_back(item);
    }
    // With a canvas 1080 wide and 45 kept free on each side the bar is 990 wide. MoveToIndex uses
    // the same number as the visible width.
    m_toolWidth = KavoFramWork::GameHelper::GetCanvasSize().x - space_left - space_right;
    m_rect->SetSizeDelta({m_toolWidth, m_rect->GetSizeDelta().y});
    m_fitter = m_hl ? m_hl->GetSceneObject()->GetComponent<Engine::ContentSizeFitter>() : nullptr;
}

float MyCategoryBar::Spacing() const {
    return m_hl ? m_hl->GetSpacing() : 0.0f;
}

void MyCategoryBar::SetData(const std::vector<std::string>& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size()) || !m_categoryBarItemTemplate) {
        return;
    }
    m_listStr = names;
    // The pool grows but does not shrink: after five names, a call with three leaves five tabs and
    // switches the last two off below.
    while (m_categoryBarItemPool.size() < names.size()) {
        Engine::SceneObject* copy = Engine::Instantiate(m_categoryBarItemTemplate->GetSceneObject(),
                                                        m_scrollRect->GetContent()->GetSceneObject());
        if (copy == nullptr) {
            return;
        }
        m_categoryBarItemPool.emplace_back(copy->GetOrAddComponent<MyCategoryItem>()->Init(this));
    }
    for (std::size_t i = 0; i < m_categoryBarItemPool.size(); ++i) {
        MyCategoryItem* tab = m_categoryBarItemPool[i].Get();
        bool used = i < names.size();
        tab->GetSceneObject()->SetActive(used);
        if (used) {
            tab->SetItem(names[i]);
            // m_clickAction is looked up at the moment of the tap, so it may be set or replaced
            // after SetData.
            tab->SetClick([this](const std::string& name) {
                if (m_clickAction) {
                    m_clickAction(name);
                }
            });
        }
    }
    // Without this rebuild the selection below would read tab positions and a content width from
    // before the new names.
    if (m_scrollRect) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_scrollRect->GetContent());
    }
    SelectIndex(index, true, true);
}

// An index past the last tab leaves every tab unselected and the list where it is; a negative one
// changes nothing.
void MyCategoryBar::SelectIndex(int index, bool moveFlag, bool immediately) {
    if (index < 0) {
        return;
    }
    for (std::size_t i = 0; i < m_categoryBarItemPool.size(); ++i) {
        m_categoryBarItemPool[i]->SetState(static_cast<int>(i) == index);
    }
    if (moveFlag) {
        MoveToIndex(index, immediately);
    }
}

// An unknown name keeps the current selection, and of two equal names the first is selected.
void MyCategoryBar::SelectStr(const std::string& name, bool immediately) {
    auto found = std::find(m_listStr.begin(), m_listStr.end(), name);
    if (found != m_listStr.end()) {
        SelectIndex(static_cast<int>(found - m_listStr.begin()), true, immediately);
    }
}

// For a bar of 1000 and a content of 3000 the list can scroll 2000: a tab at 1500 gives (1500 -
// 500) / 2000 = 0.5, while one at 300 gives -0.1, clamped to 0. Content no wider than the bar
// gives 0, which also avoids dividing by zero.
float MyCategoryBar::CentringPosition(float tabX, float barWidth, float contentWidth) {
    float range = contentWidth - barWidth;
    return range <= 0.0f ? 0.0f : std::clamp((tabX - barWidth / 2.0f) / range, 0.0f, 1.0f);
}

void MyCategoryBar::MoveToIndex(int index, bool immediately) {
    // A tween still running would go on writing its old target over the new position.
    m_tweener.Kill();
    if (!m_scrollRect || index >= static_cast<int>(m_categoryBarItemPool.size())) {
        return;
    }
    m_scrollRect->StopMovement();
    auto* tabRect = static_cast<Engine::RectTransform*>(
        m_categoryBarItemPool[static_cast<std::size_t>(index)]->GetSceneObject()->GetTransform());
    float target = CentringPosition(tabRect->GetAnchoredPosition().x, m_toolWidth,
                                    m_scrollRect->GetContent()->GetRect().width);
    if (immediately) {
        m_scrollRect->SetNormalizedPosition({target, 0.0f});
        return;
    }
    // The tween holds a reference to the list rather than to the bar, and both callbacks check it,
    // so a step after the list is gone does nothing.
    Engine::Ref<Engine::ScrollRect> list = m_scrollRect;
    m_tweener =
        Engine::Tweens::To<float>([list] { return list ? list->GetHorizontalNormalizedPosition() : 0.0f; },
                                  [list](float value) {
                                      if (list) {
                                          list->SetHorizontalNormalizedPosition(value);
                                      }
                                  },
                                  target, kMoveSeconds);
}

// Goes back to the start of the list without touching the selection. The tween is stopped first,
// or its next step would move the content away again.
void MyCategoryBar::ResetContent() {
    m_tweener.Kill();
    if (m_scrollRect) {
        m_scrollRect->GetContent()->SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace PelkoParade::UI
