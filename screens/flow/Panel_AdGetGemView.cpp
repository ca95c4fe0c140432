/*
 * Offers gems for a rewarded video and enforces a daily count. The count is tested when the window
 * is opened through ShowViewWithinDailyLimit and again on the button tap, and it is finally used
 * up in OnVideoClosed, which alone grants the gems. The button's grey state follows the video
 * status event, which is subscribed in OnBeforeShow and dropped in OnBeforeHide.
 */
#include "screens/flow/Panel_AdGetGemView.h"

#include <string>

#include "data/manager/DataHelper.h"
#include "engine/ui/Button.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/UIChild.h"
#include "services/ads/GameADManager.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_AdGetGemView>("UI/Prefabs/GameNormalView/Panel_AdGetGemView");
}  // namespace

using QD::DataHelper;

void Panel_AdGetGemView::ShowView() {
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_AdGetGemView>(
        std::make_shared<KavoFramWork::UIWindowContextData>());
}

void Panel_AdGetGemView::ShowViewWithinDailyLimit() {
    if (!TipIfDailyLimitReached()) {
        ShowView();
    }
}

// Joins the test and its message, so callers only have to stop on true. With 1 reward left it
// returns false and shows nothing; with 0 it shows the toast and returns true.
bool Panel_AdGetGemView::TipIfDailyLimitReached() {
    if (DataHelper::GetAdGetGemRemainCount() > 0) {
        return false;
    }
    PanelView_CommonTipView::ShowView(kDailyLimitKey, {}, PanelView_CommonTipView::kDefaultShowTime);
    return true;
}

void Panel_AdGetGemView::HideView(bool ani) {
    // Asks for the manager without creating one, so a late hide with no manager around does
    // nothing.
    if (auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, ani, nullptr);
    }
}

// The completion callback is not called here; it is moved on to the tween helper, so it must be
// passed along in any other animation used in its place.
void Panel_AdGetGemView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                        std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_AdGetGemView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                       std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

void Panel_AdGetGemView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_AdGetGemView::OnInit() {
    content = UIChild::Get<Engine::RectTransform>(*this, "Content");
    ad_btn = UIChild::Get<GrayBgBtn>(*this, "Content/AdButton");
    gemNum_Txt = UIChild::Get<Engine::Text>(*this, "Content/Remain/Num");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Content/CloseButton"), this,
                     &Panel_AdGetGemView::OnCloseBtnClick);
    // The same button is used in two ways: as a GrayBgBtn for its grey look and as a plain Button
    // for its click.
    UIChild::OnClick(static_cast<Engine::Button*>(ad_btn.Get()), this, &Panel_AdGetGemView::OnAdBtnClick);
}

void Panel_AdGetGemView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    m_VideoStatus = KestinGame::UIBridge::OnAdVideoUIStatusChanged.Subscribe(
        this,
        [this](const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args) { OnVideoStatus(args); });
    if (gemNum_Txt) {
        // Written only on show. That is enough while the window is open, because a video without a
        // reward leaves the count alone and a rewarded one closes the window.
        gemNum_Txt->SetText(std::to_string(DataHelper::GetAdGetGemRemainCount()));
    }
    if (ad_btn) {
        // The flag starts as false and keeps the last status received, so the button is grey until
        // an event has reported a video.
        ad_btn->SetGray(!has_VideoAd);
    }
}

void Panel_AdGetGemView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_VideoStatus.Unsubscribe();
}

void Panel_AdGetGemView::OnVideoStatus(const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args) {
    // An event without arguments counts as no video available.
    has_VideoAd = args && args->status;
    if (ad_btn) {
        ad_btn->SetGray(!has_VideoAd);
    }
}

void Panel_AdGetGemView::OnAdBtnClick() {
    // The count may have changed since the window opened, so it is tested again before a video
    // starts; otherwise the player could watch one that pays nothing.
    if (TipIfDailyLimitReached()) {
        return;
    }
    // The video's result comes through a callback, so the window is held by a Ref that is tested
    // before use. If it is empty by then, OnVideoClosed does not run, and neither does the grant
    // inside it.
    Engine::Ref<Panel_AdGetGemView> self(this);
    SDK::GameADManager::Instance()->PlayRV([self](bool rewarded) {
        if (self) {
            self->OnVideoClosed(rewarded);
        }
    });
}

// Has three outcomes: no reward shows a toast and keeps the window open; a reward within the daily
// count adds the gems and closes; a reward beyond the count closes without gems.
void Panel_AdGetGemView::OnVideoClosed(bool rewarded) {
    if (!rewarded) {
        // Closed before its end: the player hears why nothing came and may watch again.
        PanelView_CommonTipView::ShowView(kNoRewardKey, kNoRewardDetailKey,
                                          PanelView_CommonTipView::kDefaultShowTime);
        return;
    }
    // The day's reward is used first: a video beyond the daily count grants nothing.
    if (DataHelper::ReduceWatchAdToGetGemCount()) {
        // A player with 40 gems has 50 after this grant of kRewardGems.
        DataHelper::AddPropCount(KestinGame::PropType::Gem, kRewardGems, QD::PropChangedReason::WatchVideo,
                                 true, false);
    }
    // Closes without the exit animation, unlike the close button, which passes true.
    HideView(false);
}

void Panel_AdGetGemView::OnCloseBtnClick() {
    if (!IsLock()) {
        HideView(true);
    }
}

}  // namespace PelkoParade::UI
