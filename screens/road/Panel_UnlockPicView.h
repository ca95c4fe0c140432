#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/AdVideoUIStatusChangedArgs.h"
#include "framework/core/events/PropCountChangedArgs.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/DetailTextureComp.h"
#include "screens/flow/GrayBgBtn.h"
#include "screens/flow/PopBaseComponent.h"

namespace PelkoParade::UI {

// The window of a locked picture: its preview, the gem count and two ways to unlock it, 30 gems
// or one rewarded video whose reward was earned. After the unlock it runs its opener's callback
// and closes; closed otherwise, the picture stays locked.
class Panel_UnlockPicView final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    static constexpr int UnLockGemCount = 30;
    static constexpr float kSpendDelay = 0.5f;
    static constexpr const char* kNeedMoreGemsKey = "Need more gems";
    static constexpr const char* kNoAdsKey = "No Ads Ready";
    static constexpr const char* kTryLaterKey = "Please try again later.";

    static void ShowView(const std::string& picName,
                         std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData,
                         std::function<void()> onSuccesUnlock);

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

    void OnGemBtnClick();
    void OnAdBtnClick();
    void OnGemPropClick();
    void OnCloseBtnClick();

    GrayBgBtn* gemBtn() const { return gem_btn.Get(); }
    GrayBgBtn* adBtn() const { return ad_btn.Get(); }
    PopBaseComponent* gemPropComp() const { return gemProp.Get(); }

protected:
    // Popup layer over a dark mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    // Adapts to the safe area once the window fills its layer.
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { OnCloseBtnClick(); }
    void OnAndroidBackDown() override { OnCloseBtnClick(); }

private:
    static int GetGemNum();
    void AdaptScreen();
    void RefreshGems();
    void RefreshVideoBtn();
    void DoUnlockPic();
    void OnAfterUnlockPic();
    void OnVideoClosed(bool rewarded);
    void HideView(bool ani);

    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<DetailTextureComp> detailTextureComp;
    Engine::Ref<PopBaseComponent> gemProp;
    Engine::Ref<GrayBgBtn> ad_btn;
    Engine::Ref<GrayBgBtn> gem_btn;
    bool has_VideoAd = false;
    std::string picName;
    std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> m_customData;
    std::function<void()> onSuccesUnlockHandle;
    KavoFramWork::Subscription m_PropChanged;
    KavoFramWork::Subscription m_VideoStatus;
};

}  // namespace PelkoParade::UI
