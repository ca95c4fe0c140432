#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/AdVideoUIStatusChangedArgs.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/GrayBgBtn.h"

namespace PelkoParade::UI {

// The bottom popup that offers 10 gems for one rewarded video; its number shows how many such
// rewards are left today. The gems come only with an earned reward while the day's count allows
// one, which it uses up, and the window then closes; with none left the video button only shows
// the daily-limit toast; a video closed before its end says that no reward was earned and leaves
// the window open.
class Panel_AdGetGemView final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    static constexpr int kRewardGems = 10;
    static constexpr const char* kDailyLimitKey = "Daily limit exceeded";
    static constexpr const char* kNoRewardKey = "No reward earned";
    static constexpr const char* kNoRewardDetailKey = "Watch the whole video to get the gems.";

    // Shows the window animated; the caller makes any daily-limit test.
    static void ShowView();
    // Shows the window while rewards are left today; otherwise the toast "Daily limit exceeded".
    static void ShowViewWithinDailyLimit();
    void HideView(bool ani);

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

    GrayBgBtn* adBtn() const { return ad_btn.Get(); }
    Engine::Text* gemNumTxt() const { return gemNum_Txt.Get(); }
    void OnAdBtnClick();

protected:
    // Popup layer over a dark mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { OnCloseBtnClick(); }
    void OnAndroidBackDown() override { OnCloseBtnClick(); }

private:
    // Shows the toast "Daily limit exceeded" when no reward is left today; whether it did.
    static bool TipIfDailyLimitReached();
    void OnCloseBtnClick();
    void OnVideoStatus(const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args);
    void OnVideoClosed(bool rewarded);

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<GrayBgBtn> ad_btn;
    Engine::Ref<Engine::Text> gemNum_Txt;
    bool has_VideoAd = false;
    KavoFramWork::Subscription m_VideoStatus;
};

}  // namespace PelkoParade::UI
