#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "game/jigsaw/ui/PanelView_TipView.h"

namespace KestinGame::Pelko::UI {

// The picture preview's controller in the game view: its toggle and close buttons switch the
// board's preview flag; it fades the preview in and out with that flag and turns the preview's
// drags into moves.
class TipViewMgr final : public Engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr Engine::Vector2 kStartOffset{490.0f, -240.0f};

    // Set in the template.
    Engine::Ref<Engine::Button> btn_change;
    Engine::Ref<Engine::SceneObject> obj_show;
    Engine::Ref<Engine::SceneObject> obj_close;

    void OnInit();
    void OnBeforeShow();
    void OnBeforeHide();
    void Show();
    void Hide(bool animation);
    PanelView_TipView* View() const { return tv.Get(); }

private:
    void OnBiginDrag(Engine::Vector2 current, Engine::Vector2 press);
    void OnDrag(Engine::Vector2 current);
    Engine::Vector2 LocalPoint(Engine::Vector2 screen) const;
    void RefreshLooks();

    Engine::Ref<Engine::RectTransform> Rect;
    Engine::Ref<Engine::Button> btn_close;
    Engine::Ref<Engine::CanvasGroup> cg;
    Engine::Ref<PanelView_TipView> tv;
    Engine::TweenHandle tween;
    Engine::Vector2 pressStartV2;
    Engine::Vector2 tipViewStartV2;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko::UI
