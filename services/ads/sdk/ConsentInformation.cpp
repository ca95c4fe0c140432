/*
 * Plays the consent flow that the backend's script selects. Update only reports success or
 * failure; the form step is what records whether ads may be requested, so CanRequestAds stays at
 * its initial false until that step has run.
 */
#include "services/ads/sdk/ConsentInformation.h"

#include "services/ads/sdk/AdsBackend.h"

namespace AdsSdk {

namespace {

constexpr float kConsentDelaySeconds = 0.1f;

void Answer(const ConsentInformation::Completion& done, std::optional<AdError> error) {
    // The completion is copied into the delayed action, so it never runs inside the caller's own
    // call, and an empty one is skipped.
    AdsBackend::Deliver(kConsentDelaySeconds, [done, error] {
        if (done) {
            done(error);
        }
    });
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters&, Completion onComplete) {
    AdsBackend& backend = AdsBackend::Get();
    if (backend.GetConsent() == ConsentScript::UpdateError) {
        Answer(onComplete, AdError{2, "Consent information update failed."});
        return;
    }
    Answer(onComplete, std::nullopt);
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    AdsBackend& backend = AdsBackend::Get();
    switch (backend.GetConsent()) {
        case ConsentScript::FormError:
            // Returns without recording an answer, so CanRequestAds keeps its earlier value.
            Answer(onDismissed, AdError{5, "The consent form could not be shown."});
            return;
        case ConsentScript::AdsNotAllowed:
            // Recorded before the answer is scheduled, so onDismissed can already read the result
            // from CanRequestAds.
            backend.SetConsentAnswered(false);
            break;
        default:
            backend.SetConsentAnswered(true);
            break;
    }
    Answer(onDismissed, std::nullopt);
}

bool ConsentInformation::CanRequestAds() {
    return AdsBackend::Get().CanRequestAds();
}

}  // namespace AdsSdk
