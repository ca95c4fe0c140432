/*
 * Forwards the SDK's options and start to the backend, which holds the state.
 */
#include "services/ads/sdk/MobileAds.h"

#include "services/ads/sdk/AdsBackend.h"

namespace AdsSdk {

void MobileAds::SetRaiseAdEventsOnMainThread(bool on) {
    AdsBackend::Get().SetRaiseEventsOnMainThread(on);
}

void MobileAds::SetMediationConsent(const std::string& key, bool value) {
    AdsBackend::Get().SetMediationConsent(key, value);
}

void MobileAds::Initialize(std::function<void()> onInitComplete) {
    AdsBackend::Deliver(0.0f, [onInitComplete = std::move(onInitComplete)] {
        // Counted before the callback, so it sees the start as done; both run after Initialize has
        // returned.
        AdsBackend::Get().MarkInitialized();
        if (onInitComplete) {
            onInitComplete();
        }
    });
}

}  // namespace AdsSdk
