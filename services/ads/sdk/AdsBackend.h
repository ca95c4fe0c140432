#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/sdk/ConsentScript.h"
#include "services/ads/sdk/LoadOutcome.h"

namespace AdsSdk {

class FullScreenAd;

// The local stand-in of the ad network behind the SDK's operations, one per run. Desktop mode (the
// default, so that the game plays on the desktop): every load succeeds and a shown interstitial
// or rewarded ad is a placeholder overlay. Scripted mode (for tests): each unit id answers its
// scripted loads in order, then the default outcome, and a shown ad stays on screen until
// something earns its reward and closes it. Every answer arrives on the main thread, after its
// delay in real seconds.
class AdsBackend {
public:
    // The backend of the running engine.
    static AdsBackend& Get();

    void SetDesktopMode(bool on) { m_DesktopMode = on; }
    bool IsDesktopMode() const { return m_DesktopMode; }
    // Replaces the unit's scripted loads; they are answered in order.
    void ScriptLoads(const std::string& unitId, std::vector<LoadOutcome> outcomes);
    // The outcome of a load with no script left.
    void SetDefaultLoad(LoadOutcome outcome) { m_DefaultLoad = outcome; }
    void SetConsent(ConsentScript consent) { m_Consent = consent; }
    ConsentScript GetConsent() const { return m_Consent; }
    // While set, every show fails.
    void SetShowFails(bool fails) { m_ShowFails = fails; }
    bool GetShowFails() const { return m_ShowFails; }

    // The unit ids of every load asked for, in order.
    const std::vector<std::string>& GetLoadLog() const { return m_LoadLog; }
    // The full-screen ad on screen, or null.
    std::shared_ptr<FullScreenAd> GetShownAd() const { return m_ShownAd.lock(); }

    // Takes the next outcome of a load for the unit and logs the request.
    LoadOutcome TakeLoad(const std::string& unitId);
    void SetShownAd(const std::shared_ptr<FullScreenAd>& ad) { m_ShownAd = ad; }

    // State the SDK's own operations keep.
    void SetRaiseEventsOnMainThread(bool on) { m_RaiseOnMainThread = on; }
    bool GetRaiseEventsOnMainThread() const { return m_RaiseOnMainThread; }
    void SetMediationConsent(const std::string& key, bool value) { m_MediationConsent[key] = value; }
    std::optional<bool> GetMediationConsent(const std::string& key) const;
    void SetConsentAnswered(bool canRequestAds) { m_CanRequestAds = canRequestAds; }
    bool CanRequestAds() const { return m_CanRequestAds; }
    void MarkInitialized() { ++m_InitializeCount; }
    int GetInitializeCount() const { return m_InitializeCount; }

    // Runs the action on the main thread after the delay in real seconds (the next frame for 0).
    static void Deliver(float delaySeconds, std::function<void()> action);

private:
    bool m_DesktopMode = true;
    std::map<std::string, std::vector<LoadOutcome>> m_Scripts;
    LoadOutcome m_DefaultLoad;
    ConsentScript m_Consent = ConsentScript::Allowed;
    bool m_ShowFails = false;
    std::vector<std::string> m_LoadLog;
    std::weak_ptr<FullScreenAd> m_ShownAd;
    bool m_RaiseOnMainThread = false;
    std::map<std::string, bool> m_MediationConsent;
    bool m_CanRequestAds = false;
    int m_InitializeCount = 0;
};

}  // namespace AdsSdk
