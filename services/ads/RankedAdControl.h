#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "services/ads/ADType.h"
#include "services/ads/RankedTier.h"
#include "services/ads/sdk/AdError.h"
#include "services/ads/sdk/BannerView.h"
#include "services/ads/sdk/ConsentInformation.h"
#include "services/ads/sdk/InterstitialAd.h"
#include "services/ads/sdk/RewardedAd.h"

namespace SDK {

// Drives the ads SDK: consent, start, one tiered loader per format (a load cycle tries the
// current tier first and falls tier by tier), a reload queue served every second, and the banner
// reloaded about every 32 s. Every wait counts scaled game time. Main thread only.
class RankedAdControl final : public KavoFramWork::SceneSingleton<RankedAdControl> {
public:
    static constexpr const char* kCurBannerRankKey = "adnet_rank_cur_bn";
    static constexpr const char* kCurIVRankKey = "adnet_rank_cur_iv";
    static constexpr const char* kCurRVRankKey = "adnet_rank_cur_rv";
    static constexpr const char* kConsentKey = "gdpr.consent";
    static constexpr float kCheckIntervalSeconds = 1.0f;
    static constexpr float kStepWaitSeconds = 2.0f;
    static constexpr float kBannerCycleSeconds = 32.0f;
    static constexpr float kCloseDelaySeconds = 0.1f;
    static constexpr float kNoBannerHeight = 200.0f;
    static constexpr int kMaxBackoffPower = 6;

    RankedAdControl();

    // Reads the saved tiers, runs the consent flow and starts the SDK and the loaders.
    void InitAdSDK();
    // Shows the loaded interstitial when it can show.
    void PlayIV();
    // Keeps the callback, clears the reward flag and shows the loaded rewarded ad when it can
    // show; the callback runs 0.1 s after the ad closes, with whether the reward was earned.
    void PlayRV(std::function<void(bool)> callback);
    bool IsIVReady() const;
    bool IsRVReady() const;
    bool IsBannerReady() const { return _isBannerReady; }
    void ShowBannerAd();
    void HideBannerAd();
    // The banner view's height in pixels; 200 without a view.
    float GetBannerHeight() const;
    // Starts one more endless banner cycle.
    void CreateBannerView();

    const RankedTier& GetTier(ADType type) const;
    // The cycles of the format in which every tier failed.
    int GetRetryCount(ADType type) const;
    const std::deque<ADType>& GetLoadFailedQueue() const { return mLoadFaidQueue; }
    const std::shared_ptr<AdsSdk::BannerView>& GetBannerView() const { return _bannerView; }
    bool IsShowBanner() const { return _isShowBanner; }

private:
    template <class Ad>
    struct FullScreenSlot {
        ADType type;
        RankedTier tier;
        std::shared_ptr<Ad> ad;
        int retryCount = 0;
    };

    using ConsentStep = void (RankedAdControl::*)(const std::optional<AdsSdk::AdError>&);
    // A consent completion that runs the step while the controller lives.
    AdsSdk::ConsentInformation::Completion WhileAlive(ConsentStep step);
    // Logs a consent step's error; true when there is one.
    static bool Failed(const std::optional<AdsSdk::AdError>& error, const char* step);
    void OnConsentUpdated(const std::optional<AdsSdk::AdError>& error);
    void OnConsentFormDismissed(const std::optional<AdsSdk::AdError>& error);
    void OnAdsStarted();

    Engine::Routine LoadIV();
    Engine::Routine LoadRV();
    template <class Ad>
    Engine::Routine LoadFullScreen(FullScreenSlot<Ad>* slot);
    template <class Ad>
    bool OnFullScreenLoaded(FullScreenSlot<Ad>& slot, std::shared_ptr<Ad> ad,
                            const std::optional<AdsSdk::AdError>& error, int tier, const std::string& unitId);
    Engine::Routine LoadBannerAd();
    void OnBannerLoaded(int tier, const std::string& unitId);
    Engine::Routine ADCheckLoop();

    void RegisterEventHandlers(const std::shared_ptr<AdsSdk::InterstitialAd>& ad);
    void RegisterRVEventHandlers(const std::shared_ptr<AdsSdk::RewardedAd>& ad);
    void OnRVClosed();
    // Queues the format for a reload unless it is queued already.
    void EnqueueReload(ADType type);
    // Queues the format after the back-off of its retry count.
    void ScheduleRetry(ADType type, int retryCount);
    void RaiseRVStatus(bool status) const;

    FullScreenSlot<AdsSdk::InterstitialAd> m_IV;
    FullScreenSlot<AdsSdk::RewardedAd> m_RV;
    RankedTier m_Banner;
    std::deque<ADType> mLoadFaidQueue;
    std::shared_ptr<AdsSdk::BannerView> _bannerView;
    bool _isReward = false;
    std::function<void(bool)> _curRVAction;
    bool _isBannerReady = false;
    bool _isShowBanner = false;
};

}  // namespace SDK
