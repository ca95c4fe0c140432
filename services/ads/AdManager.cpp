/*
 * Shows interstitials and rewarded videos through AdControl and tracks which of them is taken to
 * be on screen. Static entry points find the live manager and pass the work to its private
 * methods. The on-screen flags are shared by the show methods, the pause handler and the timers:
 * an interstitial ends when the app resumes or its watchdog runs out, a video when the bridge
 * calls back, the app resumes or a short delay passes.
 */
#include "services/ads/AdManager.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/GameSystem.h"
#include "services/ads/AdControl.h"
#include "services/ads/AdCooldownControl.h"
#include "services/bridge/SDKManager.h"

namespace KestinGame {

void AdManager::OnInit() {
    // Both components are added before the subscriptions and the poll, since the show and test
    // methods use them without a null test.
    m_AdControl = GetSceneObject()->AddComponent<AdControl>();
    m_AdCooldownControl = GetSceneObject()->AddComponent<AdCooldownControl>();
    m_Pause = KavoFramWork::GameSystem::onApplicationPauseCallback.Subscribe(
        this, [this](const bool& paused) { OnApplicationPauseChanged(paused); });
    m_SystemWindow = SDK::SDKManager::onWillShowSystemWindow.Subscribe(
        this, [] { StartAdditionalCooldown_InterstitialAD(kSystemWindowCooldownSeconds); });
    m_DataInitFinish = GameResponse::Common::onDataInitFinish.Subscribe(
        this, [](const std::shared_ptr<DataInitFinishArgs>&) { StartAdLogic(); });
    StartRoutine(StatePoll());
}

// The first check comes one interval after start. The formats are checked in separate frames,
// which spreads the bridge queries, and comparison is on, so listeners hear only changes.
Engine::Routine AdManager::StatePoll() {
    for (;;) {
        co_await Engine::WaitForSeconds{CheckInterval};
        m_ADStateChecker.CheckVideo(true);
        co_await Engine::NextFrame{};
        m_ADStateChecker.CheckInterstitialAD(true);
        co_await Engine::NextFrame{};
        m_ADStateChecker.CheckBannerAD(true);
    }
}

void AdManager::Update() {
    // Watchdog for an accepted interstitial: showing one is expected to pause the app. If no pause
    // arrives within 3 s of frame time, the ad counts as not shown and the on-screen flag is
    // cleared, or every later show would be refused.
    if (!m_StartCheck_InterstitialADShow) {
        return;
    }
    m_Timer_CheckInterstitialADShow += Engine::Time::DeltaTime();
    if (m_Timer_CheckInterstitialADShow >= kShowCheckSeconds) {
        m_IsIn_InterstitialAD = false;
        m_StartCheck_InterstitialADShow = false;
        m_Timer_CheckInterstitialADShow = 0.0f;
        Engine::Log::Warning("插屏广告没有播放出来!");
    }
}

void AdManager::OnApplicationPauseChanged(bool paused) {
    if (paused) {
        // The pause is taken as the sign that the ad has covered the app, so the watchdog stops.
        m_StartCheck_InterstitialADShow = false;
        m_Timer_CheckInterstitialADShow = 0.0f;
        return;
    }
    if (m_IsIn_AdvertisementVideo) {
        MarkBackFromVideo();
    } else if (m_IsIn_InterstitialAD) {
        // Moved out and cleared before the call, so it runs once. The on-screen flag is still set
        // while it runs: a new interstitial asked for inside the callback is refused, and
        // IsBackFromInterstitialAD answers true there.
        std::function<void(bool)> onFinish = std::move(m_OnInterstitialADFinish);
        m_OnInterstitialADFinish = nullptr;
        if (onFinish) {
            onFinish(true);
        }
        m_IsIn_InterstitialAD = false;
        LastReturnType = ReturnType::InterstitialAD;
        m_LastBackTime_FromInterstitialAD = Engine::Time::RealtimeSinceStartup();
    } else {
        // A resume that follows no ad wipes the return type, so the IsBackFrom queries do not
        // credit it to an earlier ad.
        LastReturnType = ReturnType::None;
    }
}

// Reached from a resume or from the bridge's result, whichever finds the flag still set. Type and
// time are written together because IsBackFromVideoAD needs both.
void AdManager::MarkBackFromVideo() {
    m_IsIn_AdvertisementVideo = false;
    LastReturnType = ReturnType::Video;
    m_LastBackTime_FromVideoAD = Engine::Time::RealtimeSinceStartup();
}

bool AdManager::ShowOrHideBannerAD(bool active) {
    AdControl* control = adControl();
    const bool answer = control != nullptr && control->ShowOrHideBannerAD(active);
    // Logs the request, not its outcome, so the line appears even when no control exists.
    Engine::Log::Info(std::string("try ") + (active ? "显示" : "关闭") + "Banner广告");
    return answer;
}

bool AdManager::CanShowBannerAD() {
    AdControl* control = adControl();
    return control != nullptr && control->IsCanShowBanner();
}

// Adding passes Instance() and removing passes Live(), the accessor that does not create a
// manager, so a listener leaving during teardown does not bring one up.
template <class Method>
void AdManager::WithChecker(AdManager* manager, Method method, const Listener& listener) {
    if (manager != nullptr) {
        (manager->m_ADStateChecker.*method)(listener);
    }
}

void AdManager::AddBannerADChangedListener(const Listener& listener) {
    WithChecker(Instance(), &ADStateChecker::AddBannerADListener, listener);
}

void AdManager::RemoveBannerADChangedListener(const Listener& listener) {
    WithChecker(Live(), &ADStateChecker::RemoveBannerADListener, listener);
}

void AdManager::AddVideoStateChangedListener(const Listener& listener) {
    WithChecker(Instance(), &ADStateChecker::AddVideoListener, listener);
}

void AdManager::RemoveVideoStateChangedListener(const Listener& listener) {
    WithChecker(Live(), &ADStateChecker::RemoveVideoListener, listener);
}

void AdManager::AddInterstitialADChangedListener(const Listener& listener) {
    WithChecker(Instance(), &ADStateChecker::AddInterstitialADListener, listener);
}

void AdManager::RemoveInterstitialADChangedListener(const Listener& listener) {
    WithChecker(Live(), &ADStateChecker::RemoveInterstitialADListener, listener);
}

bool AdManager::CanWatchVideoAD() {
    AdControl* control = adControl();
    return control != nullptr && control->IsCanPlayVideo("null");
}

bool AdManager::CanShowInterstitialAD(bool isIgnoreCooldown) {
    AdManager* manager = Live();
    return manager != nullptr && manager->TestInterstitial(false, "null", isIgnoreCooldown);
}

bool AdManager::CanShowInterstitialAD_OpenAD(bool isIgnoreCooldown) {
    AdManager* manager = Live();
    return manager != nullptr && manager->TestInterstitial(true, "null", isIgnoreCooldown);
}

// IsCooldown_InterstitialAD is true when showing is allowed, hence the negation. The poll asks
// without ignoring cool-downs, so interstitial listeners hear false when a cool-down starts and
// may hear true once it ends. For the open-ad variant the answer is false in every case.
bool AdManager::TestInterstitial(bool isOpenAD, const std::string& param, bool isIgnoreCooldown) const {
    if (!isIgnoreCooldown && !m_AdCooldownControl->IsCooldown_InterstitialAD()) {
        return false;
    }
    return !isOpenAD && m_AdControl->IsCanShowInterstitialAD(param);
}

void AdManager::ShowInterstitialAD(std::function<void(bool)> onFinish) {
    ShowInterstitialAD("null", 0, 0, std::move(onFinish));
}

void AdManager::ShowInterstitialAD(const std::string& param, int cd, int timeCD,
                                   std::function<void(bool)> onFinish) {
    if (AdManager* manager = Live()) {
        manager->ShowInterstitial(false, param, cd, timeCD, std::move(onFinish));
    }
}

void AdManager::ShowInterstitialAD_OpenAD(std::function<void(bool)> onFinish) {
    if (AdManager* manager = Live()) {
        manager->ShowInterstitial(true, "null", 0, 0, std::move(onFinish));
    }
}

// Cool-downs are not tested here; a caller that wants them respected asks CanShowInterstitialAD
// first.
void AdManager::ShowInterstitial(bool isOpenAD, const std::string& param, int cd, int timeCD,
                                 std::function<void(bool)> onFinish) {
    // A show refused here neither keeps nor calls onFinish.
    if (m_IsIn_InterstitialAD) {
        Engine::Log::Info("插屏广告正在播放中");
        return;
    }
    // Armed before the show call, so that a pause arriving during that call can still disarm it.
    m_StartCheck_InterstitialADShow = true;
    m_Timer_CheckInterstitialADShow = 0.0f;
    // Starts on the attempt, before the outcome is known, so a show the bridge turns down also
    // begins the cool-down.
    m_AdCooldownControl->StartCooldown_InterstitialAD();
    if (isOpenAD || !m_AdControl->ShowInterstitialAD(param, cd, timeCD)) {
        m_StartCheck_InterstitialADShow = false;
        return;
    }
    m_OnInterstitialADFinish = std::move(onFinish);
    m_IsIn_InterstitialAD = true;
}

void AdManager::WatchVideoAD(bool isOpenElapse, std::function<void(bool)> onFinish) {
    if (AdManager* manager = Live()) {
        manager->WatchVideo(isOpenElapse, std::move(onFinish));
    }
}

void AdManager::WatchVideo(bool isOpenElapse, std::function<void(bool)> onFinish) {
    if (m_IsIn_AdvertisementVideo) {
        Engine::Log::Info("视频广告正在播放中");
        return;
    }
    ClearBridgeVideoCallbacks();
    const float requestTime = Engine::Time::RealtimeSinceStartup();
    // The callbacks are kept by the bridge and can outlast this manager. The reference is tested
    // when they fire, and once the manager is gone they do nothing.
    Engine::Ref<AdManager> self(this);
    auto complete = [self, isOpenElapse, requestTime, onFinish] {
        if (self) {
            self->OnVideoFinished(isOpenElapse, requestTime, true, onFinish);
        }
    };
    auto failed = [self, isOpenElapse, requestTime, onFinish] {
        if (self) {
            self->OnVideoFinished(isOpenElapse, requestTime, false, onFinish);
        }
    };
    m_AdCooldownControl->StartCooldown_InterstitialAD();
    // Callbacks and flag are set before the show is requested, so a result delivered during the
    // request still finds them in place.
    m_AdControl->SetPlayVideoComplete(complete);
    m_AdControl->SetVideoPlayFailed(failed);
    m_IsIn_AdvertisementVideo = true;
    m_VideoADShow_StartTime = requestTime;
    m_AdControl->ShowRewardVideo("null");
    StartRoutine(ClearVideoOnScreenLater());
}

Engine::Routine AdManager::ClearVideoOnScreenLater() {
    // Counts real time, so a changed time scale does not stretch it. Clearing the flag here keeps
    // a request that gets no result from blocking later videos.
    co_await Engine::WaitForSecondsRealtime{kVideoOnScreenSeconds};
    m_IsIn_AdvertisementVideo = false;
}

void AdManager::OnVideoFinished(bool isOpenElapse, float requestTime, bool completed,
                                const std::function<void(bool)>& onFinish) {
    // With isOpenElapse set, a failure reported 26 s after the request still counts as watched and
    // gives onFinish(true). At 10 s it gives onFinish(false), followed by the extra failure
    // listener.
    const bool elapsed =
        isOpenElapse && Engine::Time::RealtimeSinceStartup() - requestTime > kOpenElapseSeconds;
    if (completed || elapsed) {
        if (onFinish) {
            onFinish(true);
        }
    } else {
        if (onFinish) {
            onFinish(false);
        }
        if (onRewardVideoPlayFailed) {
            onRewardVideoPlayFailed();
        }
    }
    // Skipped when a resume or the delayed clear has already reset the flag, so a return time
    // recorded on resume is not moved forward.
    if (m_IsIn_AdvertisementVideo) {
        MarkBackFromVideo();
    }
    ClearBridgeVideoCallbacks();
}

void AdManager::ClearBridgeVideoCallbacks() {
    m_AdControl->SetPlayVideoComplete(nullptr);
    m_AdControl->SetVideoPlayFailed(nullptr);
}

bool AdManager::IsBackFromInterstitialAD() {
    AdManager* manager = Live();
    if (manager == nullptr) {
        return false;
    }
    // After a return at 100 s the answer stays true until just before 102 s. The type test matters
    // too: the stored time starts at 0, which would otherwise make the first 2 s of a run look
    // like a return.
    return manager->m_IsIn_InterstitialAD ||
           (manager->LastReturnType == ReturnType::InterstitialAD &&
            Engine::Time::RealtimeSinceStartup() - manager->m_LastBackTime_FromInterstitialAD <
                kBackFromAdSeconds);
}

bool AdManager::IsBackFromVideoAD() {
    AdManager* manager = Live();
    if (manager == nullptr) {
        return false;
    }
    return manager->m_IsIn_AdvertisementVideo ||
           (manager->LastReturnType == ReturnType::Video &&
            Engine::Time::RealtimeSinceStartup() - manager->m_LastBackTime_FromVideoAD < kBackFromAdSeconds);
}

void AdManager::StartCooldown_InterstitialAD() {
    if (AdCooldownControl* cooldowns = cooldownControl()) {
        cooldowns->StartCooldown_InterstitialAD();
    }
}

void AdManager::StartAdditionalCooldown_InterstitialAD(float seconds) {
    if (AdCooldownControl* cooldowns = cooldownControl()) {
        cooldowns->StartCooldown_InterstitialAD_Additional(seconds);
    }
}

// Comparison is off, so listeners are called even when the answer is unchanged. The answer is also
// stored, and the next poll compares against it.
bool AdManager::CheckVideoStateNow() {
    AdManager* manager = Live();
    return manager != nullptr && manager->m_ADStateChecker.CheckVideo(false);
}

bool AdManager::CheckInterstitialADStateNow() {
    AdManager* manager = Live();
    return manager != nullptr && manager->m_ADStateChecker.CheckInterstitialAD(false);
}

bool AdManager::CheckBannerADStateNow() {
    AdManager* manager = Live();
    return manager != nullptr && manager->m_ADStateChecker.CheckBannerAD(false);
}

void AdManager::StartAdLogic() {
    AdManager* manager = Live();
    // The flag is set before the bridge is called, so a repeated or nested call returns here.
    if (manager == nullptr || manager->m_isStartAdLogic) {
        return;
    }
    manager->m_isStartAdLogic = true;
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        bridge->StartAdLogic();
    }
}

// Null without a live manager; the static operations that use it test for that.
AdCooldownControl* AdManager::cooldownControl() {
    AdManager* manager = Live();
    return manager != nullptr ? manager->m_AdCooldownControl.Get() : nullptr;
}

AdControl* AdManager::adControl() {
    AdManager* manager = Live();
    return manager != nullptr ? manager->m_AdControl.Get() : nullptr;
}

AdManager::ReturnType AdManager::GetLastReturnType() {
    AdManager* manager = Live();
    return manager != nullptr ? manager->LastReturnType : ReturnType::None;
}

}  // namespace KestinGame
