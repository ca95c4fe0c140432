#pragma once

#include <functional>

#include "framework/core/kernel/SceneSingleton.h"

namespace SDK {

// The game's one ad interface over the ranked controller: starts ads at launch, answers whether a
// rewarded video or an interstitial can show, shows them, switches the banner, and paces
// interstitials with a cold flag (60 s after a play, 30 s after SetIVCold; each period's own
// delayed action clears it). Main thread only; the periods count scaled game time.
class GameADManager final : public KavoFramWork::SceneSingleton<GameADManager> {
public:
    static constexpr float kPlayIVColdSeconds = 60.0f;
    static constexpr float kSetIVColdSeconds = 30.0f;
    static constexpr float kBannerHeight = 200.0f;

    // Starts the ranked controller: consent, SDK and loaders.
    void InitAd();
    bool IsRVReady() const;
    // When a rewarded ad can show, shows it; the callback then runs 0.1 s after it closes with
    // whether the reward was earned. Otherwise nothing happens and the callback never runs.
    void PlayRV(std::function<void(bool)> callback);
    // A ready interstitial while interstitials are not cold.
    bool IsIVReady() const;
    // Unless cold: cold for 60 s, and the interstitial shows when it can.
    void PlayIV();
    // Cold for 30 s.
    void SetIVCold();
    void ShowBanner();
    void HideBanner();
    bool IsBannerReady() const;
    // Always 200.
    float GetBannerHeight() const { return kBannerHeight; }
    bool IsIVCold() const { return _isIVCold; }

private:
    void BeginCold(float seconds);

    bool _isIVCold = false;
};

}  // namespace SDK
