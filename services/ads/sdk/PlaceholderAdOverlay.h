#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace AdsSdk {

class FullScreenAd;

// The desktop stand-in of a full-screen ad: a screen over everything with a countdown. A rewarded
// ad earns its reward when the countdown ends and can be closed at any time (before the end
// without the reward); an interstitial offers its close button once the countdown has ended.
// It counts real time, so it runs while the game is paused.
class PlaceholderAdOverlay final : public Engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Ads/PlaceholderAd";
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;

    // Puts the overlay of the ad on screen; null (logged) when its template does not load.
    static PlaceholderAdOverlay* Open(const std::shared_ptr<FullScreenAd>& ad);

    float GetRemainingSeconds() const { return m_Remaining; }
    bool IsCloseOffered() const;
    // What the close button does: closes the ad.
    void Close();

protected:
    void Update() override;

private:
    friend class PlaceholderTemplate;

    bool Bind(const std::shared_ptr<FullScreenAd>& ad);
    void ShowCountdown();
    void EndCountdown();

    std::weak_ptr<FullScreenAd> m_Ad;
    bool m_Rewarded = false;
    float m_Duration = 0.0f;
    float m_Remaining = 0.0f;
    Engine::Ref<Engine::Image> m_Fill;
    Engine::Ref<Engine::Text> m_Countdown;
    Engine::Ref<Engine::Button> m_Close;
};

}  // namespace AdsSdk
