/*
 * Runs a popup with a confirm and a close button on one content panel. Confirm opens the store and
 * then hides the window, while close and the Android back key only hide it. Both animations move
 * the panel bound in OnInit, so the binding has to come first.
 */
#include "screens/flow/Panel_VersionUpdate.h"

#include "framework/ui/GameHelper.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_VersionUpdate>("UI/Prefabs/Panel_VersionUpdate/Panel_VersionUpdate");

}  // namespace

void Panel_VersionUpdate::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_VersionUpdate::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    UIChild::OnClick(BindField<Engine::Button>("Content/Confirm"), this,
                     &Panel_VersionUpdate::OnConfirmClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Close"), this, &Panel_VersionUpdate::OnCloseClick);
}

void Panel_VersionUpdate::OnConfirmClick() {
    // While the window is locked a tap neither opens the store nor hides the window.
    if (IsLock()) {
        return;
    }
    KavoFramWork::GameHelper::GoToStore();
    Hide(true);
}

// The back key closes the popup without going to the store, and is ignored during a lock.
void Panel_VersionUpdate::OnAndroidBackDown() {
    if (!IsLock()) {
        Hide(true);
    }
}

void Panel_VersionUpdate::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                         std::function<void()> onComplete) {
    // onComplete is handed on, not called here, so the end of the animation is reported by the
    // tween helper.
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_VersionUpdate::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                        std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
