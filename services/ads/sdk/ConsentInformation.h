#pragma once

#include <functional>
#include <optional>

#include "services/ads/sdk/AdError.h"

namespace AdsSdk {

// The parameters of a consent information update; the game sends the defaults.
struct ConsentRequestParameters {};

// The user-consent messaging of the SDK.
class ConsentInformation {
public:
    using Completion = std::function<void(const std::optional<AdError>& error)>;

    // Updates the consent information; onComplete gets the error, or none.
    static void Update(const ConsentRequestParameters& parameters, Completion onComplete);
    // Loads and shows the consent form when the user must answer it; onDismissed gets the
    // form's error, or none.
    static void LoadAndShowConsentFormIfRequired(Completion onDismissed);
    // Whether the consent gathered so far lets the app request ads.
    static bool CanRequestAds();
};

}  // namespace AdsSdk
