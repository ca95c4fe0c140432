/*
 * Runs a store popup whose buttons open the policy and terms pages or ask for purchases to be
 * restored. The restore itself is done by whoever subscribes to the UIBridge event; this window
 * only raises it. Opening and closing are left to the shared popup tweens, which get the content
 * node and the background mask.
 */
#include "screens/flow/StoreInfoWindow.h"

#include <memory>

#include "engine/platform/Application.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<StoreInfoWindow>("UI/Prefabs/Store/StoreInfoWindow");

}  // namespace

void StoreInfoWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void StoreInfoWindow::OnInit() {
    content = UIChild::Object(*this, "Content");
    // This is the same node that carries the restore button, so hiding it also takes the button
    // away.
    obj_restore = UIChild::Object(*this, "Content/Restore");
    UIChild::OnClick(BindField<Engine::Button>("Content/Close"), this, &StoreInfoWindow::OnCloseClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Privacy"), this, &StoreInfoWindow::OnPrivacyClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Terms"), this, &StoreInfoWindow::OnTermsClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Restore"), this, &StoreInfoWindow::OnRestoreClick);
}

void StoreInfoWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    if (obj_restore) {
        // Restoring is offered on iOS only. The check runs on every show and sets the row either
        // way, whatever state the prefab has.
        obj_restore->SetActive(Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer);
    }
}

bool StoreInfoWindow::RestoreRowShown() const {
    // Reads the row's own active flag, so the answer does not depend on whether its parents are
    // active.
    return obj_restore && obj_restore->GetActiveSelf();
}

void StoreInfoWindow::OnPrivacyClick() {
    KavoFramWork::GameHelper::OpenUrl_PrivacyPolicy();
}

void StoreInfoWindow::OnTermsClick() {
    KavoFramWork::GameHelper::OpenUrl_TermsService();
}

void StoreInfoWindow::OnRestoreClick() {
    // With no subscriber the click has no effect, and no argument object is made.
    if (KestinGame::UIBridge::onRecoverPurchaseItem.HasSubscribers()) {
        KestinGame::UIBridge::onRecoverPurchaseItem.Invoke(
            std::make_shared<KestinGame::RecoverPurchaseItemArgs>());
    }
}

void StoreInfoWindow::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                     std::function<void()> onComplete) {
    // onComplete is moved into the helper and nothing here calls it, so the end of the opening is
    // reported from there.
    KavoFramWork::UITweenHelper::PopupOpen2(content.Get(), BgMask(), std::move(onComplete));
}

void StoreInfoWindow::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                    std::function<void()> onComplete) {
    // The counterpart of the opening: it takes the same node and mask, so the two should be
    // changed together.
    KavoFramWork::UITweenHelper::PopupClose2(content.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
