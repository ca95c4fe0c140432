#pragma once

#include <vector>

#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::UI {

// Decides whether the bottom banner is on screen: banner ads not removed, banners available, the
// playable game view without a window over it, and no new-user guide. A decided change is
// applied after the next frame's updates; while hidden, the hide is applied again every 5 s and
// 1 s after the app resumes. Timers count scaled time. Main thread only.
class AdBannerUICtrl final : public KavoFramWork::SceneSingleton<AdBannerUICtrl> {
public:
    static constexpr float AutoHideBannerInterval = 5.0f;
    static constexpr float kResumeHideSeconds = 1.0f;

    // The game-view condition of the game view's listener.
    void SetSpecialJigsawGameViewCondition(bool canShow);
    void SetNewUserGuideCondition(bool inGuide);
    // When forced or different from the decided state, decides isShow.
    void ShowOrHideAdBanner(bool isShow, bool force);
    bool GetCanShowAdBanner() const;
    bool GetCurrentBannerAdStatus() const { return m_currentBannerAdStatus; }

    void OnAdBannerChanged(bool ready);
    void OnAfterVipLevelChanged();
    void OnDataInitFinish();

protected:
    void OnInit() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    void TryToShowOrHideAdBanner();
    void Apply(bool show);

    bool m_isAdBannerReady = false;
    bool m_canShowAdBanner = false;
    bool m_canShowCondition_SpecialJigsawGameView = false;
    bool m_canShowCondition_InNewUserGuide = false;
    bool m_currentBannerAdStatus = false;
    bool IsDirty = false;
    float m_lastTime_SetBanner = 0.0f;
    float m_lastTime_applicationResume = -1.0f;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::UI
