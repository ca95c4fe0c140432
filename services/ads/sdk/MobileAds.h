#pragma once

#include <functional>
#include <string>

namespace AdsSdk {

// The SDK's start and its process-wide options.
class MobileAds {
public:
    // Raise every ad event on the main thread.
    static void SetRaiseAdEventsOnMainThread(bool on);
    // Sets a consent flag of the mediation adapter's metadata.
    static void SetMediationConsent(const std::string& key, bool value);
    // Starts the SDK; onInitComplete runs when it has started.
    static void Initialize(std::function<void()> onInitComplete);
};

}  // namespace AdsSdk
