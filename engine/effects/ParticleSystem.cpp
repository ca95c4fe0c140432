/*
 * Ages, moves and emits particles from the time each frame passes in. Update hands that time to
 * Simulate, which first moves the live particles, then spends the step on the start delay and on
 * rounds of the duration; EmitOver turns each slice of a round into a count and Emit creates that
 * many particles. Play sets up the seed, round time, carry and delay that those steps share, so
 * timed emission needs it first. Pause freezes everything, while Stop ends emission and lets live
 * particles finish unless told to clear them.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

float ParticleSystem::Range::Pick(std::mt19937& random) const {
    if (min == max) {
        return min;
    }
    // The distribution requires its ends in order, so a reversed range is sorted here. Equal ends
    // return earlier without drawing a number, so making a range constant shifts the later picks
    // of the same seed.
    return std::uniform_real_distribution<float>(std::min(min, max), std::max(min, max))(random);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const {
    if (!withChildren || GetSceneObject() == nullptr) {
        // The cast lets the const IsAlive share this helper with the methods that change the
        // systems.
        return {const_cast<ParticleSystem*>(this)};
    }
    return GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        // Resuming keeps the seed state, round time and remaining delay, so emission goes on where
        // it was held.
        if (system->m_Paused) {
            system->m_Paused = false;
            continue;
        }
        if (system->m_Emitting) {
            continue;
        }
        // Reseeding on every fresh start makes the picks repeat. Particles still alive from an
        // earlier run are kept.
        system->m_Random.seed(system->m_Settings.randomSeed);
        system->m_Time = 0.0f;
        system->m_EmitCarry = 0.0f;
        system->m_DelayLeft = system->m_Settings.startDelay;
        system->m_Emitting = true;
        system->m_AutoPlayed = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        system->m_Paused = true;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Systems(withChildren)) {
        system->m_Emitting = false;
        system->m_Paused = false;
        system->m_Time = 0.0f;
        if (clear) {
            system->m_Particles.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        system->m_Particles.clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Systems(withChildren)) {
        if (system->m_Emitting || !system->m_Particles.empty()) {
            return true;
        }
    }
    return false;
}

Vector3 ParticleSystem::GetWorldPosition(const Particle& particle) const {
    if (m_Settings.simulationSpace == SimulationSpace::World || GetTransform() == nullptr) {
        return particle.position;
    }
    return GetTransform()->TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
    // The flag is set when Play starts emission and is not cleared by Stop, so enabling the object
    // again does not restart a stopped system.
    if (m_Settings.playOnAwake && !m_AutoPlayed) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(m_Settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    if (m_Paused || seconds <= 0.0f) {
        return;
    }
    // Live particles move before the emission checks, so they play out during a delay or after
    // Stop. Particles emitted in this step stay at age zero until the next one.
    MoveParticles(seconds);
    if (!m_Emitting) {
        return;
    }
    if (m_DelayLeft > 0.0f) {
        // The delay uses only its part of the step: with 0.3 s left and a step of 0.5 s, 0.2 s
        // remains for emission.
        const float used = std::min(m_DelayLeft, seconds);
        m_DelayLeft -= used;
        seconds -= used;
        if (m_DelayLeft > 0.0f) {
            return;
        }
    }
    // Emission runs round by round so that a long step still fires every burst of every round.
    while (seconds > 0.0f && m_Emitting) {
        // The floor gives a zero duration a round with some length; without it the check below
        // would leave the loop before emitting. With a looping duration of 5, a time of 4.9 and a
        // step of 0.3, the loop covers 4.9 to 5.0, then 0 to 0.2.
        const float roundEnd = std::max(m_Settings.duration, 1e-4f);
        const float to = std::min(m_Time + seconds, roundEnd);
        if (to <= m_Time) {
            break;  // a rest too small to move the round's time on
        }
        EmitOver(m_Time, to);
        seconds -= to - m_Time;
        m_Time = to;
        if (m_Time >= roundEnd) {
            if (m_Settings.looping) {
                m_Time = 0.0f;
            } else {
                m_Emitting = false;
            }
        }
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    // The fraction is carried between slices so that short frames still add up to the rate. At 10
    // per second, slices of 0.016 s add 0.16 each; the seventh reaches 1.12, emits one particle
    // and leaves 0.12.
    m_EmitCarry += m_Settings.emissionRate * (to - from);
    const int timed = static_cast<int>(std::floor(m_EmitCarry));
    m_EmitCarry -= static_cast<float>(timed);
    int count = timed;
    for (const Burst& burst : m_Settings.bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            // A burst at 1 s with 3 cycles and an interval of 0.5 is due at 1.0, 1.5 and 2.0.
            // Cycles below 1 count as one.
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // The slice includes its start but not its end, so a burst on the border of two slices
            // fires once, in the later one.
            if ((at >= from && at < to) || (from == 0.0f && at == 0.0f)) {
                count += burst.count;
            }
        }
    }
    Emit(count);
}

void ParticleSystem::Emit(int count) {
    const Transform* transform = GetTransform();
    const Vector3 origin = m_Settings.simulationSpace == SimulationSpace::World && transform != nullptr
                               ? transform->GetPosition()
                               : Vector3::Zero();
    const float spread = std::clamp(m_Settings.spreadAngle, 0.0f, 180.0f) * Mathf::kDeg2Rad;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Particles beyond the maximum are dropped, not saved for later, and a negative count emits
    // nothing.
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_Settings.maxParticles; ++i) {
        Particle particle;
        // The order of the picks (lifetime, angle, speed, size, colour) is part of what a seed
        // produces; changing it changes every seeded effect.
        particle.lifetime = std::max(1e-4f, m_Settings.startLifetime.Pick(m_Random));
        const float angle = unit(m_Random) * spread;
        // Angle 0 points up the y axis and positive angles lean towards negative x. A spread of 25
        // picks between -25 and 25 degrees.
        Vector3 direction(-std::sin(angle), std::cos(angle), 0.0f);
        // In world space the object's rotation is applied once, at birth. In local space
        // GetWorldPosition applies the transform at each read instead.
        if (m_Settings.simulationSpace == SimulationSpace::World && transform != nullptr) {
            direction = transform->TransformDirection(direction);
        }
        particle.velocity = direction * m_Settings.startSpeed.Pick(m_Random);
        particle.size = m_Settings.startSize.Pick(m_Random);
        const float mix = m_Settings.randomBetweenColors
                              ? std::uniform_real_distribution<float>(0.0f, 1.0f)(m_Random)
                              : 0.0f;
        particle.color = Color::Lerp(m_Settings.startColor, m_Settings.startColor2, mix);
        particle.position = origin;
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vector3 gravity(0.0f, -kGravity * m_Settings.gravityModifier, 0.0f);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        // Velocity changes before position, so the new speed already counts in this step.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace Engine
