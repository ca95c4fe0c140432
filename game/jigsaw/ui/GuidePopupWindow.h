#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"

namespace KestinGame::Pelko::UI {

// A one-time guide popup over the game view: it marks its preference key as seen when it shows,
// rises from below half a second after opening, and closes with its OK button or the back key.
class GuidePopupWindow : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    static constexpr float kRiseDelay = 0.5f;

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr& showData,
                        std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr& hideData,
                       std::function<void()> onComplete) override;

protected:
    // The preference key set when the guide shows.
    virtual const char* SaveKey() const = 0;

    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAndroidBackDown() override { Hide(); }

private:
    Engine::Ref<Engine::RectTransform> rect_root;
    Engine::Ref<Engine::Button> btn_ok;
};

}  // namespace KestinGame::Pelko::UI
