#pragma once

#include "engine/core/Behaviour.h"

namespace KestinGame {

// The interstitial, additional interstitial and open-ad cool-downs, advanced every frame with the
// scaled frame time. A period of 0 or less means no cool-down.
class AdCooldownControl final : public Engine::Behaviour {
public:
    static constexpr float kOpenAdCooldownSeconds = 30.0f;

    // The interstitial period; the interstitial checker sets it.
    float cooldownTime_InterstitialAD = -1.0f;
    // The open-ad period: 30 once the component is awake.
    float cooldownTime_OpenAD = -1.0f;

    void StartCooldown_InterstitialAD();
    // The remaining additional time becomes the larger of the seconds and what remains.
    void StartCooldown_InterstitialAD_Additional(float seconds);
    void StartCooldown_OpenAD();
    // True when neither interstitial cool-down runs.
    bool IsCooldown_InterstitialAD() const;
    // True when the open-ad cool-down does not run.
    bool IsCooldown_OpenAD() const { return !m_IsOpenADInCooldown; }
    float GetAdditionalRemaining() const { return m_CooldownTime_InterstitialAD_AdditionalTimer; }

protected:
    void Awake() override { cooldownTime_OpenAD = kOpenAdCooldownSeconds; }
    void Update() override;

private:
    // One step of a counting-up cool-down of the period.
    static void StepUp(bool& running, float& timer, float period, float deltaTime);

    bool m_IsInterstitialADInCooldown = false;
    float m_InterstitialADCooldownTimer = 0.0f;
    float m_CooldownTime_InterstitialAD_AdditionalTimer = -1.0f;
    bool m_IsInterstitialADInCooldown_Additional = false;
    bool m_IsOpenADInCooldown = false;
    float m_OpenADCooldownTimer = 0.0f;
};

}  // namespace KestinGame
