/*
 * Declares a window with its own enter and exit animations; the close handler, a tap on the
 * background mask and the Android back key lead to the same Close().
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"

namespace PelkoParade::UI {

// Store information with the privacy policy, the terms of use and, on the iPhone, the restore of
// purchases.
class StoreInfoWindow final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    void OnRestoreClick();
    bool RestoreRowShown() const;

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    // The mask, the back key and OnCloseClick call Close() directly, so a condition on leaving has
    // to be added in all three.
    void OnClickBgMask() override { Close(); }
    void OnAndroidBackDown() override { Close(); }

private:
    void OnCloseClick() { Close(); }
    void OnPrivacyClick();
    void OnTermsClick();

    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::SceneObject> obj_restore;
};

}  // namespace PelkoParade::UI
