/*
 * Decides load outcomes from in-memory settings and schedules the answers. TakeLoad picks the
 * outcome at once; the caller then hands its delay to Deliver.
 */
#include "services/ads/sdk/AdsBackend.h"

#include "engine/core/Runtime.h"
#include "framework/core/kernel/RoutineController.h"

namespace AdsSdk {

AdsBackend& AdsBackend::Get() {
    return Engine::Runtime::Current().GetService<AdsBackend>();
}

void AdsBackend::ScriptLoads(const std::string& unitId, std::vector<LoadOutcome> outcomes) {
    m_Scripts[unitId] = std::move(outcomes);
}

LoadOutcome AdsBackend::TakeLoad(const std::string& unitId) {
    m_LoadLog.push_back(unitId);
    // Desktop mode bypasses scripts and the default load, leaving both untouched, but the request
    // is already logged.
    if (m_DesktopMode) {
        return LoadOutcome{};
    }
    auto found = m_Scripts.find(unitId);
    if (found == m_Scripts.end() || found->second.empty()) {
        return m_DefaultLoad;
    }
    // Copied before the erase, which would invalidate a reference. With two scripted outcomes, the
    // third load gets the default.
    LoadOutcome next = found->second.front();
    found->second.erase(found->second.begin());
    return next;
}

std::optional<bool> AdsBackend::GetMediationConsent(const std::string& key) const {
    auto found = m_MediationConsent.find(key);
    // An empty result tells a key that was never set from one set to false.
    return found == m_MediationConsent.end() ? std::nullopt : std::optional<bool>(found->second);
}

void AdsBackend::Deliver(float delaySeconds, std::function<void()> action) {
    KavoFramWork::RoutineController::DelayDoAction(delaySeconds, true, std::move(action));
}

}  // namespace AdsSdk
