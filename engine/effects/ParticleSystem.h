#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Where particles live once emitted: moving with the system's object, or left in the world.
enum class SimulationSpace { Local, World };

// A small particle system: timed emission and bursts over a duration (looping or not), start
// lifetime, speed, size and colour picked in ranges, gravity, and a spread of directions around
// the object's up axis in its x-y plane. Random picks come from a seed, so runs repeat.
// A particle system renderer on the same object draws the particles.
class ParticleSystem final : public Behaviour {
public:
    // A value picked evenly between two ends (equal ends: a constant).
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
        // A value between the ends.
        float Pick(std::mt19937& random) const;
    };
    // Particles emitted at once at a time of the duration, repeated cycles times.
    struct Burst {
        float time = 0.0f;
        int count = 0;
        int cycles = 1;
        float interval = 0.01f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::White();
    };

    // What the system emits and how; change it freely between frames.
    struct Settings {
        float duration = 5.0f;
        bool looping = true;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        float startDelay = 0.0f;
        Range startLifetime{5.0f, 5.0f};
        Range startSpeed{5.0f, 5.0f};
        Range startSize{1.0f, 1.0f};
        Color startColor = Color::White();
        // When set, each particle's colour is picked between the start colour and this one.
        bool randomBetweenColors = false;
        Color startColor2 = Color::White();
        // Multiplies a gravity of 9.81 units per second squared down the world's y axis.
        float gravityModifier = 0.0f;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        float emissionRate = 10.0f;
        std::vector<Burst> bursts;
        // Degrees of spread around the up axis (0: straight up, 180: every direction of the plane).
        float spreadAngle = 25.0f;
        int maxParticles = 1000;
        std::uint32_t randomSeed = 1;
    };

    Settings& GetSettings() { return m_Settings; }
    const Settings& GetSettings() const { return m_Settings; }

    // Starts (or resumes from a pause) emitting, here and in the systems below when asked.
    void Play(bool withChildren = true);
    // Holds the whole simulation where it is.
    void Pause(bool withChildren = true);
    // Ends emission; live particles play out unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Emits particles now.
    void Emit(int count);
    // Whether it emits or has live particles (in the systems below too when asked).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return m_Emitting && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsEmitting() const { return m_Emitting; }
    // Seconds into the current round of the duration.
    float GetTime() const { return m_Time; }
    std::size_t GetParticleCount() const { return m_Particles.size(); }
    const std::vector<Particle>& GetParticles() const { return m_Particles; }
    // A particle's position in the world, whatever the simulation space.
    Vector3 GetWorldPosition(const Particle& particle) const;
    // Moves the simulation on by seconds; Update calls it with the frame's time.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren) const;
    void EmitOver(float from, float to);
    void MoveParticles(float seconds);

    Settings m_Settings;
    std::vector<Particle> m_Particles;
    std::mt19937 m_Random;
    float m_Time = 0.0f;
    float m_DelayLeft = 0.0f;
    float m_EmitCarry = 0.0f;
    bool m_Emitting = false;
    bool m_Paused = false;
    bool m_AutoPlayed = false;
};

}  // namespace Engine
