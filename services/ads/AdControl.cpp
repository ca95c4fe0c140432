/*
 * Forwards ad queries and shows to SDKManager and the banner switch to GameADManager. The
 * instances are looked up on every call, so a missing one gives false or no effect. A show also
 * prompts its format's loader to fetch a replacement, at once for interstitials and after a delay
 * for video.
 */
#include "services/ads/AdControl.h"

#include "framework/core/events/GameResponse.h"
#include "services/ads/GameADManager.h"
#include "services/bridge/SDKManager.h"

namespace KestinGame {

void AdControl::Awake() {
    // Until this event arrives, AllowLoadADNow answers false.
    m_DataInitFinish = GameResponse::Common::onDataInitFinish.Subscribe(
        this, [this](const std::shared_ptr<DataInitFinishArgs>&) { m_IsDataLoadFinish = true; });
}

void AdControl::Start() {
    // The routines run on loaders this component owns, and both loaders exist before either
    // routine starts.
    m_VideoGlobalLoader = std::make_unique<VideoGlobalLoader>(*this);
    m_InterstitialGlobalLoader = std::make_unique<InterstitialGlobalLoader>(*this);
    StartRoutine(m_VideoGlobalLoader->Run());
    StartRoutine(m_InterstitialGlobalLoader->Run());
}

bool AdControl::ShowOrHideBannerAD(bool active) {
    if (SDK::GameADManager* facade = SDK::GameADManager::Instance()) {
        active ? facade->ShowBanner() : facade->HideBanner();
    }
    return false;
}

bool AdControl::IsCanShowBanner() {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    return bridge != nullptr && bridge->IsCanShowBanner();
}

bool AdControl::IsCanShowInterstitialAD(const std::string& param) {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    return bridge != nullptr && bridge->IsCanShowInterstitialAD(param);
}

bool AdControl::IsCanPlayVideo(const std::string& param) {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    return bridge != nullptr && bridge->IsCanPlayVideo(param);
}

bool AdControl::ShowInterstitialAD(const std::string& param, int cd, int timeCD) {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    const bool shown = bridge != nullptr && bridge->ShowInterstitialAD(param, cd, timeCD);
    // Runs whether or not the show succeeded: the ready count restarts and the loader is told to
    // load on its next tick.
    if (m_InterstitialGlobalLoader) {
        m_InterstitialGlobalLoader->m_CurLoadCountOnAdIsReady = 0;
        m_InterstitialGlobalLoader->m_ForceLoadOnNextTick = true;
    }
    return shown;
}

bool AdControl::ShowRewardVideo(const std::string& param) {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    const bool shown = bridge != nullptr && bridge->ShowRewardVideo(param);
    if (m_VideoGlobalLoader) {
        m_VideoGlobalLoader->m_CurLoadCountOnAdIsReady = 0;
        // Every call starts its own wait, so shows at 0 s and 4 s give loads at 10 s and 14 s.
        StartRoutine(LoadAfter(kVideoReloadDelaySeconds));
    }
    return shown;
}

Engine::Routine AdControl::LoadAfter(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (m_VideoGlobalLoader) {
        m_VideoGlobalLoader->DoLoad();
    }
}

// The bridge has one slot, so a new action replaces the former one and nullptr clears it.
void AdControl::SetPlayVideoComplete(std::function<void()> action) {
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        bridge->PlayVideoComplete = std::move(action);
    }
}

void AdControl::SetVideoPlayFailed(std::function<void()> action) {
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        bridge->mPlayFailed = std::move(action);
    }
}

}  // namespace KestinGame
