/*
 * Runs a guide popup that rises after a delay and drops away on closing. The subclass's key is
 * stored before the window shows. The enter animation then lowers the root, waits, and hands the
 * completion callback to the shared move-up tween.
 */
#include "game/jigsaw/ui/GuidePopupWindow.h"

#include "framework/core/kernel/RoutineController.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace KestinGame::Pelko::UI {

void GuidePopupWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void GuidePopupWindow::OnInit() {
    rect_root = BindField<Engine::RectTransform>("Root");
    btn_ok = BindField<Engine::Button>("Root/Ok");
    Engine::Ref<GuidePopupWindow> self(this);
    if (btn_ok) {
        btn_ok->GetOnClick().AddListener([self] {
            if (self) {
                self->Hide();
            }
        });
    }
}

void GuidePopupWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    // Written out before the animation starts, so the guide counts as seen even if the game is
    // closed before OK is pressed.
    KavoFramWork::GamePrefs::SetBool(SaveKey(), true);
    KavoFramWork::GamePrefs::Save();
}

void GuidePopupWindow::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                      std::function<void()> onComplete) {
    // The mask would otherwise darken the view during the delay, before the panel moves.
    if (Engine::Image* mask = BgMask()) {
        mask->SetAlpha(0.0f);
    }
    const Engine::Vector2 at = rect_root->GetAnchoredPosition();
    // The root starts lower by its own size: at y 0 with a height of 600 it begins at -600.
    rect_root->SetAnchoredPosition({at.x, at.y - rect_root->GetSizeDelta().y});
    Engine::Ref<GuidePopupWindow> self(this);
    KavoFramWork::RoutineController::DelayDoAction(kRiseDelay, [self, onComplete = std::move(onComplete)] {
        if (self) {
            KavoFramWork::UITweenHelper::PopViewMoveUp(self->rect_root.Get(), self->BgMask(), onComplete,
                                                       false);
        }
    });
}

void GuidePopupWindow::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                     std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(rect_root.Get(), BgMask(), std::move(onComplete));
}

}  // namespace KestinGame::Pelko::UI
