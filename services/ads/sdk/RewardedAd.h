#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/sdk/FullScreenAd.h"

namespace AdsSdk {

// What a rewarded ad grants.
struct Reward {
    std::string type = "reward";
    double amount = 1.0;
};

// A full-screen ad that grants a reward once the user has watched it.
class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const std::optional<AdError>&)>;

    // Loads an ad of the unit; the callback gets the ad, or none and the error.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    // Puts the ad on screen; onUserEarnedReward runs when the reward is earned.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    bool IsRewarded() const override { return true; }

private:
    friend class FullScreenAd;
    explicit RewardedAd(std::string unitId) : FullScreenAd(std::move(unitId)) {}
};

}  // namespace AdsSdk
