/*
 * Folds four conditions into one decided banner state and hands it to AdManager from LateUpdate.
 * Setters and event handlers change flags and mark the state dirty, so several changes in one
 * frame end in one call with the last value. While the decided state is hidden, two timers repeat
 * the hide.
 */
#include "services/ads/AdBannerUICtrl.h"

#include "engine/time/Time.h"
#include "framework/core/events/GameResponse.h"
#include "services/ads/AdManager.h"
#include "services/seams/ServiceData.h"

namespace KestinGame::UI {

void AdBannerUICtrl::OnInit() {
    AdManager::AddBannerADChangedListener(
        AdManager::Listener::Bind(this, &AdBannerUICtrl::OnAdBannerChanged));
    m_Subscriptions.push_back(GameResponse::Iap::onAfterVipLevelChanged.Subscribe(
        this, [this](const std::shared_ptr<VipLevelChangedArgs>&) { OnAfterVipLevelChanged(); }));
    m_Subscriptions.push_back(GameResponse::Common::onDataInitFinish.Subscribe(
        this, [this](const std::shared_ptr<DataInitFinishArgs>&) { OnDataInitFinish(); }));
}

void AdBannerUICtrl::OnDestroy() {
    AdManager::RemoveBannerADChangedListener(
        AdManager::Listener::Bind(this, &AdBannerUICtrl::OnAdBannerChanged));
    m_Subscriptions.clear();
}

void AdBannerUICtrl::SetSpecialJigsawGameViewCondition(bool canShow) {
    m_canShowCondition_SpecialJigsawGameView = canShow;
    TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::SetNewUserGuideCondition(bool inGuide) {
    m_canShowCondition_InNewUserGuide = inGuide;
    TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::ShowOrHideAdBanner(bool isShow, bool force) {
    // The conditions are not consulted here. A state decided this way holds until the next
    // condition change or event recomputes it and may overturn it.
    if (force || isShow != m_currentBannerAdStatus) {
        m_currentBannerAdStatus = isShow;
        IsDirty = true;
    }
}

bool AdBannerUICtrl::GetCanShowAdBanner() const {
    return m_canShowAdBanner && m_isAdBannerReady && m_canShowCondition_SpecialJigsawGameView &&
           !m_canShowCondition_InNewUserGuide;
}

void AdBannerUICtrl::TryToShowOrHideAdBanner() {
    const bool show = GetCanShowAdBanner();
    if (show != m_currentBannerAdStatus) {
        m_currentBannerAdStatus = show;
        IsDirty = true;
    }
}

void AdBannerUICtrl::OnAdBannerChanged(bool ready) {
    // Readiness latches: after the first true answer, later reports, false ones included, stop
    // here. OnDataInitFinish is what can set it back.
    if (m_isAdBannerReady) {
        return;
    }
    m_isAdBannerReady = ready;
    TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::OnAfterVipLevelChanged() {
    m_canShowAdBanner = !ServiceData::HasRemoveBannerAds();
    TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::OnDataInitFinish() {
    m_isAdBannerReady = AdManager::CanShowBannerAD();
    m_canShowAdBanner = !ServiceData::HasRemoveBannerAds();
    TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::LateUpdate() {
    if (IsDirty) {
        IsDirty = false;
        Apply(m_currentBannerAdStatus);
    }
    if (m_currentBannerAdStatus) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    m_lastTime_SetBanner += deltaTime;
    // Apply zeroes this timer, which gives the repeat. If both timers fall due in one frame, this
    // branch hides once and Apply also disarms the resume timer.
    if (m_lastTime_SetBanner >= AutoHideBannerInterval) {
        Apply(false);
    } else if (m_lastTime_applicationResume >= 0.0f) {
        m_lastTime_applicationResume += deltaTime;
        if (m_lastTime_applicationResume >= kResumeHideSeconds) {
            Apply(false);
        }
    }
}

void AdBannerUICtrl::Apply(bool show) {
    AdManager::ShowOrHideBannerAD(show);
    m_lastTime_SetBanner = 0.0f;
    m_lastTime_applicationResume = -1.0f;
}

void AdBannerUICtrl::OnApplicationPause(bool paused) {
    // A negative value means not counting. Resuming sets 0, which LateUpdate advances while the
    // banner is hidden; pausing again cancels the count.
    m_lastTime_applicationResume = paused ? -1.0f : 0.0f;
}

}  // namespace KestinGame::UI
