#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/sdk/FullScreenAd.h"

namespace AdsSdk {

// A full-screen interstitial ad.
class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, const std::optional<AdError>&)>;

    // Loads an ad of the unit; the callback gets the ad, or none and the error.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    // Puts the ad on screen; a failure raises the failed-to-show event.
    void Show();
    bool IsRewarded() const override { return false; }

private:
    friend class FullScreenAd;
    explicit InterstitialAd(std::string unitId) : FullScreenAd(std::move(unitId)) {}
};

}  // namespace AdsSdk
