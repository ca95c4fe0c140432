#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/core/kernel/Subscription.h"
#include "services/ads/InterstitialGlobalLoader.h"
#include "services/ads/VideoGlobalLoader.h"

namespace KestinGame {

// The older ad layer's door to the bridge's ad operations and to the game ad facade's banner
// switch; it runs the video and interstitial global loaders from its first frame.
class AdControl final : public Engine::Behaviour {
public:
    static constexpr float kVideoReloadDelaySeconds = 10.0f;

    // The facade's ShowBanner or HideBanner; answers false.
    bool ShowOrHideBannerAD(bool active);
    bool IsCanShowBanner();
    bool IsCanShowInterstitialAD(const std::string& param);
    bool IsCanPlayVideo(const std::string& param);
    // The bridge's interstitial show, then a forced load of the interstitial loader.
    bool ShowInterstitialAD(const std::string& param, int cd, int timeCD);
    // The bridge's video show, then a load of the video loader 10 s later.
    bool ShowRewardVideo(const std::string& param);
    void SetPlayVideoComplete(std::function<void()> action);
    void SetVideoPlayFailed(std::function<void()> action);
    // Data is up and no picture data is loading.
    bool AllowLoadADNow() const { return m_IsDataLoadFinish && !m_IsInLoadingImageData; }
    bool IsCanShowOpenAd() const { return false; }
    bool ShowOpenAd() const { return false; }

    VideoGlobalLoader* GetVideoGlobalLoader() const { return m_VideoGlobalLoader.get(); }
    InterstitialGlobalLoader* GetInterstitialGlobalLoader() const { return m_InterstitialGlobalLoader.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine LoadAfter(float seconds);

    std::unique_ptr<VideoGlobalLoader> m_VideoGlobalLoader;
    std::unique_ptr<InterstitialGlobalLoader> m_InterstitialGlobalLoader;
    bool m_IsDataLoadFinish = false;
    bool m_IsInLoadingImageData = false;
    KavoFramWork::Subscription m_DataInitFinish;
};

}  // namespace KestinGame
