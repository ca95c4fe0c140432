/*
 * Declares a popup window that brings its own enter and exit animations and whose ways out all end
 * in a hide.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"

namespace PelkoParade::UI {

// A new version is out: go to the store page or close.
class Panel_VersionUpdate final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    void OnConfirmClick();
    void OnCloseClick() { Hide(true); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    // Hides the window unless it is locked.
    void OnAndroidBackDown() override;

private:
    // Bound from the "Content" child in OnInit; both animations move it.
    Engine::Ref<Engine::RectTransform> content;
};

}  // namespace PelkoParade::UI
