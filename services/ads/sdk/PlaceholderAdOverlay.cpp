/*
 * Fills the template for one ad, counts its time down in Update and then offers the close button.
 * Control runs both ways between overlay and ad: the end of the countdown earns the reward through
 * the ad, and the button calls the ad's Close, which destroys this overlay's scene object. The ad
 * is held weakly, so the overlay does not keep it alive.
 */
#include "services/ads/sdk/PlaceholderAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/ads/sdk/FullScreenAd.h"
#include "services/ads/sdk/PlaceholderTemplate.h"

namespace AdsSdk {

namespace {

template <class T>
T* Find(Engine::SceneObject& root, const char* path) {
    Engine::SceneObject* node = root.FindChild(path);
    T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
    // Logs the path of a missing part; Bind looks up all parts before testing them, so one run
    // reports each text, image and button that is absent.
    if (component == nullptr) {
        Engine::Log::Error(std::string("PlaceholderAdOverlay: the template lacks ") + path);
    }
    return component;
}

}  // namespace

PlaceholderAdOverlay* PlaceholderAdOverlay::Open(const std::shared_ptr<FullScreenAd>& ad) {
    return PlaceholderTemplate::Open<PlaceholderAdOverlay>(kTemplatePath, ad);
}

bool PlaceholderAdOverlay::Bind(const std::shared_ptr<FullScreenAd>& ad) {
    Engine::SceneObject& root = *GetSceneObject();
    auto* title = Find<Engine::Text>(root, "Panel/Ribbon/Title");
    auto* headline = Find<Engine::Text>(root, "Panel/Headline");
    auto* gem = root.FindChild("Panel/Art/Gem");
    auto* logo = root.FindChild("Panel/Art/Logo");
    m_Fill = Find<Engine::Image>(root, "Panel/Progress/Fill");
    m_Countdown = Find<Engine::Text>(root, "Panel/Countdown");
    m_Close = Find<Engine::Button>(root, "Panel/Close");
    if (!title || !headline || !gem || !logo || !m_Fill || !m_Countdown || !m_Close) {
        return false;
    }
    m_Ad = ad;
    m_Rewarded = ad->IsRewarded();
    m_Duration = m_Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    m_Remaining = m_Duration;
    title->SetText(m_Rewarded ? "<b>Rewarded video</b>" : "<b>Advertisement</b>");
    headline->SetText(m_Rewarded ? "<b>Watch to earn your reward</b>" : "<b>New puzzles every day</b>");
    gem->SetActive(m_Rewarded);
    logo->SetActive(!m_Rewarded);
    // A rewarded ad can be closed early, which forfeits the reward because the ad's Close drops
    // the callback. An interstitial gets its button only when the countdown ends.
    m_Close->GetSceneObject()->SetActive(m_Rewarded);
    // The listener holds a Ref and tests it, so a click does nothing once the overlay is gone.
    Engine::Ref<PlaceholderAdOverlay> self(this);
    m_Close->GetOnClick().AddListener([self] {
        if (self) {
            self->Close();
        }
    });
    ShowCountdown();
    return true;
}

bool PlaceholderAdOverlay::IsCloseOffered() const {
    return m_Close && m_Close->GetSceneObject()->GetActiveSelf();
}

void PlaceholderAdOverlay::Close() {
    if (auto ad = m_Ad.lock()) {
        ad->Close();
    } else {
        // With the ad already released, nobody else would remove the overlay, so it destroys
        // itself.
        Engine::Object::Destroy(GetSceneObject());
    }
}

void PlaceholderAdOverlay::Update() {
    // Zero marks a finished countdown; together with the clamp below it makes EndCountdown run
    // once.
    if (m_Remaining <= 0.0f) {
        return;
    }
    // Unscaled time keeps the countdown going while the game's time scale is zero.
    m_Remaining -= Engine::Time::UnscaledDeltaTime();
    if (m_Remaining <= 0.0f) {
        m_Remaining = 0.0f;
        EndCountdown();
        return;
    }
    ShowCountdown();
}

void PlaceholderAdOverlay::ShowCountdown() {
    // With a duration of 5 and 1.2 seconds left, the fill is 1 - 1.2 / 5 = 0.76 and the text,
    // rounded up, says 2 s; it thus never shows 0 while time remains.
    m_Fill->SetFillAmount(1.0f - m_Remaining / m_Duration);
    const int seconds = static_cast<int>(std::ceil(m_Remaining));
    m_Countdown->SetText(std::string("<b>") + (m_Rewarded ? "Reward in " : "Close in ") +
                         std::to_string(seconds) + " s</b>");
}

void PlaceholderAdOverlay::EndCountdown() {
    m_Fill->SetFillAmount(1.0f);
    m_Countdown->SetText(m_Rewarded ? "<b>Reward earned!</b>" : "<b>Thanks for watching</b>");
    m_Close->GetSceneObject()->SetActive(true);
    // Comes last because the reward callback runs inside this call and may close the ad, and with
    // it this overlay.
    if (auto ad = m_Ad.lock(); ad && m_Rewarded) {
        ad->EarnReward();
    }
}

}  // namespace AdsSdk
