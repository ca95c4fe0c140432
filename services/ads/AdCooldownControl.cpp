/*
 * Runs three independent cool-downs: two count up from 0 to a period, the additional one counts
 * down to 0. Starting sets a running flag, Update moves the timers and clears the flags, and the
 * readiness queries look at the flags alone.
 */
#include "services/ads/AdCooldownControl.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace KestinGame {

void AdCooldownControl::StartCooldown_InterstitialAD() {
    // Starting during a running cool-down begins it again from 0.
    if (cooldownTime_InterstitialAD > 0.0f) {
        m_IsInterstitialADInCooldown = true;
        m_InterstitialADCooldownTimer = 0.0f;
    }
}

void AdCooldownControl::StartCooldown_InterstitialAD_Additional(float seconds) {
    // A request can lengthen the wait but not shorten it: with 12 s left, asking for 30 gives 30,
    // while asking for 5 leaves 12.
    m_CooldownTime_InterstitialAD_AdditionalTimer =
        std::max(seconds, m_CooldownTime_InterstitialAD_AdditionalTimer);
    if (m_CooldownTime_InterstitialAD_AdditionalTimer > 0.0f) {
        m_IsInterstitialADInCooldown_Additional = true;
    }
}

void AdCooldownControl::StartCooldown_OpenAD() {
    if (cooldownTime_OpenAD > 0.0f) {
        m_IsOpenADInCooldown = true;
        m_OpenADCooldownTimer = 0.0f;
    }
}

bool AdCooldownControl::IsCooldown_InterstitialAD() const {
    return !m_IsInterstitialADInCooldown && !m_IsInterstitialADInCooldown_Additional;
}

void AdCooldownControl::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    StepUp(m_IsInterstitialADInCooldown, m_InterstitialADCooldownTimer, cooldownTime_InterstitialAD,
           deltaTime);
    StepUp(m_IsOpenADInCooldown, m_OpenADCooldownTimer, cooldownTime_OpenAD, deltaTime);
    if (m_IsInterstitialADInCooldown_Additional) {
        if (m_CooldownTime_InterstitialAD_AdditionalTimer > 0.0f) {
            m_CooldownTime_InterstitialAD_AdditionalTimer -= deltaTime;
        }
        if (m_CooldownTime_InterstitialAD_AdditionalTimer <= 0.0f) {
            m_IsInterstitialADInCooldown_Additional = false;
        }
    }
}

void AdCooldownControl::StepUp(bool& running, float& timer, float period, float deltaTime) {
    if (!running) {
        return;
    }
    // The period is read again on every step, so setting it to 0 or less during a cool-down ends
    // it at the next update.
    if (period <= 0.0f) {
        running = false;
        return;
    }
    timer += deltaTime;
    if (timer >= period) {
        running = false;
        timer = 0.0f;
    }
}

}  // namespace KestinGame
