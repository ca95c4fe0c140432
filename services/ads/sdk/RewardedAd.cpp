/*
 * Hands loading to LoadAs and showing to BeginShow, and passes a default Reward to the caller's
 * callback.
 */
#include "services/ads/sdk/RewardedAd.h"

namespace AdsSdk {

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    LoadAs<RewardedAd>(unitId, std::move(callback));
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    BeginShow([onUserEarnedReward = std::move(onUserEarnedReward)] {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (onUserEarnedReward) {
            onUserEarnedReward(Reward{});
        }
    });
}

}  // namespace AdsSdk
