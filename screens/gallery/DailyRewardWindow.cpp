/*
 * Runs a gem popup from showing to closing. OnBeforeShow reads the reward data into viewData, and
 * the amounts and the claim checks afterwards work from that copy. OnAfterShow then reports the
 * showing to DataHelper and closes the window if the reward is already taken or the report is
 * refused. Both claim paths add gems and hide the window, the video path only once the player
 * callback returns.
 */
#include "screens/gallery/DailyRewardWindow.h"

#include <memory>

#include "data/manager/DataHelper.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/RewardEnterAnimation.h"
#include "screens/flow/UIChild.h"
#include "services/ads/GameADManager.h"

namespace PelkoParade::UI {

namespace {

// Nothing reads this value; its initialiser ties the class to its prefab path during static
// initialisation.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<DailyRewardWindow>("UI/Prefabs/RewardAniView/DailyRewardWindow");

}  // namespace

void DailyRewardWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void DailyRewardWindow::OnInit() {
    totalCanvasGroup = GetSceneObject()->GetOrAddComponent<Engine::CanvasGroup>();
    graphic_title = BindField<Engine::Graphic>("Content/Title");
    cg_main = BindField<Engine::CanvasGroup>("Content/Main");
    cg_button = BindField<Engine::CanvasGroup>("Content/Buttons");
    count_txt = BindField<Engine::Text>("Content/Main/Count");
    btn_claim_Ad = BindField<GrayBgBtn>("Content/Buttons/ClaimAd");
    UIChild::OnClick(BindField<Engine::Button>("Content/Buttons/Claim"), this,
                     &DailyRewardWindow::OnClaimClick);
    UIChild::OnClick(btn_claim_Ad.Get(), this, &DailyRewardWindow::OnClaimAdClick);
}

void DailyRewardWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    // The subscription comes before the first RefreshVideoButton, which draws the flag as it
    // stands; later status events redraw the button themselves. Null arguments count as no video.
    m_videoStatus = KestinGame::UIBridge::OnAdVideoUIStatusChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args) {
            has_VideoAd = args && args->status;
            RefreshVideoButton();
        });
    viewData = QD::DataHelper::GetDailyRewardStatusData();
    if (count_txt) {
        count_txt->SetText("+" + std::to_string(viewData.gem_normal));
    }
    RefreshVideoButton();
    // Puts the parts in their starting state before the window is seen; EnterAnimation later plays
    // the same title, main and button groups.
    RewardEnterAnimation::Prepare(nullptr, graphic_title.Get(), cg_main.Get(), cg_button.Get());
}

void DailyRewardWindow::RefreshVideoButton() {
    if (btn_claim_Ad) {
        btn_claim_Ad->SetGray(!has_VideoAd);
    }
}

void DailyRewardWindow::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                       std::function<void()> onComplete) {
    RewardEnterAnimation::Play(totalCanvasGroup.Get(), graphic_title.Get(), cg_main.Get(), cg_button.Get(),
                               std::move(onComplete));
}

void DailyRewardWindow::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                      std::function<void()> onComplete) {
    // There is no exit animation, so completion is reported at once. The check matters because
    // calling an empty std::function throws.
    if (onComplete) {
        onComplete();
    }
}

void DailyRewardWindow::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    if (viewData.status == QD::DaliyRewardStatus::Got || !QD::DataHelper::OnShowDailyReward()) {
        Hide(false);
    }
}

// Lets go of the subscription made in OnBeforeShow, whose callback holds a plain pointer to this
// window.
void DailyRewardWindow::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_videoStatus = {};
}

bool DailyRewardWindow::Ignored() const {
    // The status is the one read before OnShowDailyReward ran, so recording today's showing does
    // not block the claim buttons.
    return IsLock() || viewData.status == QD::DaliyRewardStatus::Got;
}

void DailyRewardWindow::OnClaimClick() {
    if (Ignored()) {
        return;
    }
    if (viewData.gem_normal > 0) {
        QD::DataHelper::AddPropCount(KestinGame::PropType::Gem, viewData.gem_normal,
                                     QD::PropChangedReason::DailyReward, true, false);
    }
    Hide(true);
}

void DailyRewardWindow::OnClaimAdClick() {
    if (Ignored()) {
        return;
    }
    if (!has_VideoAd) {
        PanelView_CommonTipView::ShowView("No Ads Available Now.", "Please try again later.", kTipSeconds);
        return;
    }
    // The callback can outlive the window, so it takes a Ref to it and its own copy of the amount.
    // The gems are added before the window is looked up and do not depend on it; a video without a
    // reward adds none but still closes the window.
    Engine::Ref<DailyRewardWindow> self(this);
    int gems = viewData.gem_ad;
    SDK::GameADManager::Instance()->PlayRV([self, gems](bool rewarded) {
        if (rewarded && gems > 0) {
            QD::DataHelper::AddPropCount(KestinGame::PropType::Gem, gems,
                                         QD::PropChangedReason::DailyRewardAd, true, false);
        }
        if (DailyRewardWindow* window = self.Get()) {
            window->Hide(true);
        }
    });
}

void DailyRewardWindow::OnAndroidBackDown() {
    // Going back closes the window without adding gems.
    if (!IsLock()) {
        Hide(true);
    }
}

}  // namespace PelkoParade::UI
