/*
 * Passes a null reward callback to the base class, so EarnReward does nothing for these ads.
 */
#include "services/ads/sdk/InterstitialAd.h"

namespace AdsSdk {

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    LoadAs<InterstitialAd>(unitId, std::move(callback));
}

void InterstitialAd::Show() {
    BeginShow(nullptr);
}

}  // namespace AdsSdk
