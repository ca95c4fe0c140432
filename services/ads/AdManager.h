#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"
#include "services/ads/ADStateChecker.h"
#include "services/ads/AdControl.h"
#include "services/ads/AdCooldownControl.h"

namespace KestinGame {

// The older ad layer: the banner switch and availability poll that the banner placement uses,
// the cool-downs, and interstitial and rewarded-video shows through the bridge. Its operations
// are static and reach the manager of the run; without one they answer false and do nothing.
// Main thread only.
class AdManager final : public KavoFramWork::SceneSingleton<AdManager> {
public:
    enum class ReturnType : int { None = 0, Video = 1, InterstitialAD = 2 };
    using Listener = ADStateChecker::Listener;

    static constexpr float CheckInterval = 3.0f;
    static constexpr float kShowCheckSeconds = 3.0f;
    static constexpr float kBackFromAdSeconds = 2.0f;
    static constexpr float kVideoOnScreenSeconds = 0.5f;
    static constexpr float kOpenElapseSeconds = 25.0f;
    static constexpr float kSystemWindowCooldownSeconds = 30.0f;

    // The banner placement's decision, through the ad control to the game ad facade.
    static bool ShowOrHideBannerAD(bool active);
    static bool CanShowBannerAD();
    static void AddBannerADChangedListener(const Listener& listener);
    static void RemoveBannerADChangedListener(const Listener& listener);
    static void AddVideoStateChangedListener(const Listener& listener);
    static void RemoveVideoStateChangedListener(const Listener& listener);
    static void AddInterstitialADChangedListener(const Listener& listener);
    static void RemoveInterstitialADChangedListener(const Listener& listener);
    static bool CanWatchVideoAD();
    // False while an interstitial cool-down runs (unless ignored); otherwise the bridge's answer.
    static bool CanShowInterstitialAD() { return CanShowInterstitialAD(false); }
    static bool CanShowInterstitialAD(bool isIgnoreCooldown);
    static bool CanShowInterstitialAD_OpenAD(bool isIgnoreCooldown);
    static void ShowInterstitialAD(std::function<void(bool)> onFinish);
    static void ShowInterstitialAD(const std::string& param, int cd, int timeCD,
                                   std::function<void(bool)> onFinish);
    static void ShowInterstitialAD_OpenAD(std::function<void(bool)> onFinish);
    static void WatchVideoAD(bool isOpenElapse, std::function<void(bool)> onFinish);
    // True while such an ad is on screen or within 2 s (real time) of returning from one.
    static bool IsBackFromInterstitialAD();
    static bool IsBackFromVideoAD();
    static void StartCooldown_InterstitialAD();
    static void StartAdditionalCooldown_InterstitialAD(float seconds);
    static bool CheckVideoStateNow();
    static bool CheckInterstitialADStateNow();
    static bool CheckBannerADStateNow();
    // Once per run: the bridge's ad logic.
    static void StartAdLogic();
    static bool CheckCurrentReadyVideoIsTheBest() { return true; }
    static AdCooldownControl* cooldownControl();
    static AdControl* adControl();
    static ReturnType GetLastReturnType();

    // An extra listener of failed videos.
    std::function<void()> onRewardVideoPlayFailed;

protected:
    void OnInit() override;
    void Update() override;

private:
    static AdManager* Live() { return InstanceNotAutoCreate(); }
    // Runs the state checker's listener operation on the manager, when there is one.
    template <class Method>
    static void WithChecker(AdManager* manager, Method method, const Listener& listener);
    bool TestInterstitial(bool isOpenAD, const std::string& param, bool isIgnoreCooldown) const;
    void ShowInterstitial(bool isOpenAD, const std::string& param, int cd, int timeCD,
                          std::function<void(bool)> onFinish);
    void WatchVideo(bool isOpenElapse, std::function<void(bool)> onFinish);
    void OnVideoFinished(bool isOpenElapse, float requestTime, bool completed,
                         const std::function<void(bool)>& onFinish);
    void MarkBackFromVideo();
    void ClearBridgeVideoCallbacks();
    void OnApplicationPauseChanged(bool paused);
    Engine::Routine StatePoll();
    Engine::Routine ClearVideoOnScreenLater();

    Engine::Ref<AdControl> m_AdControl;
    Engine::Ref<AdCooldownControl> m_AdCooldownControl;
    ADStateChecker m_ADStateChecker;
    bool m_isStartAdLogic = false;
    bool m_IsIn_InterstitialAD = false;
    bool m_IsIn_AdvertisementVideo = false;
    std::function<void(bool)> m_OnInterstitialADFinish;
    ReturnType LastReturnType = ReturnType::None;
    float m_LastBackTime_FromInterstitialAD = 0.0f;
    float m_LastBackTime_FromVideoAD = 0.0f;
    bool m_StartCheck_InterstitialADShow = false;
    float m_Timer_CheckInterstitialADShow = 0.0f;
    float m_VideoADShow_StartTime = 0.0f;
    KavoFramWork::Subscription m_Pause;
    KavoFramWork::Subscription m_SystemWindow;
    KavoFramWork::Subscription m_DataInitFinish;
};

}  // namespace KestinGame
