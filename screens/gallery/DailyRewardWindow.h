/*
 * Declares a popup window that also supplies its own enter and exit animations. The state behind
 * its buttons is one copy of the reward data, one video flag and the subscription that keeps the
 * flag current.
 */
#pragma once

#include "data/player/DaliyRewardStatusData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/GrayBgBtn.h"

namespace PelkoParade::UI {

// The once-a-day gift of gems: a claim button for the normal amount and a video button for the
// larger one. Showing the window takes the day's gift, so closing it forfeits the gift.
class DailyRewardWindow final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    // How long the tip about a missing video is shown.
    static constexpr float kTipSeconds = 2.0f;

    void OnClaimClick();
    void OnClaimAdClick();
    bool HasVideoAd() const { return has_VideoAd; }
    const QD::DaliyRewardStatusData& ViewData() const { return viewData; }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override;

private:
    void RefreshVideoButton();
    // True while a claim tap must do nothing; both click handlers ask it first.
    bool Ignored() const;

    Engine::Ref<Engine::Text> count_txt;
    Engine::Ref<GrayBgBtn> btn_claim_Ad;
    Engine::Ref<Engine::CanvasGroup> totalCanvasGroup;
    Engine::Ref<Engine::Graphic> graphic_title;
    Engine::Ref<Engine::CanvasGroup> cg_main;
    Engine::Ref<Engine::CanvasGroup> cg_button;
    // Refilled at each showing, and left unchanged by a claim.
    QD::DaliyRewardStatusData viewData;
    // Starts false and changes only through the status event; showing the window again does not
    // reset it.
    bool has_VideoAd = false;
    // Held from before the window shows until it begins to hide.
    KavoFramWork::Subscription m_videoStatus;
};

}  // namespace PelkoParade::UI
