#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/effects/Animation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"

namespace KavoFramWork {

// Plays every particle system and animation under its object as one effect. A life timer (at
// least 1 s, or the longest particle lifetime) switches it off by itself; with no life time it
// stops once every particle has died and every animation has stopped. Optionally it faces the
// main camera.
class BaseEffect : public Engine::Behaviour {
public:
    bool checkDisable = true;
    bool m_IsBillboard = false;

    bool IsPlaying() const { return m_IsPlaying; }
    float GetLifeTimeMax() const { return m_LifeTimeMax; }
    // Replaces the life time; 0 or less lasts until the particles and animations have ended.
    void SetLifeTimeMax(float seconds) { m_LifeTimeMax = seconds; }

    // Collects the particle systems and animations and the life time; once.
    virtual void Init();
    // Activates the object and plays everything; onStop runs once when the effect stops.
    void Play(std::function<void()> onStop = nullptr);
    // Holds everything where it is; the life timer goes on.
    void Pause();
    // Stops and clears everything and deactivates the object.
    void Stop();
    void SetColor(Engine::Color color);
    // Each particle's start colour is picked between the two.
    void SetRandomColor(Engine::Color first, Engine::Color second);

protected:
    void Awake() override { Init(); }
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    // The self-stop check with the frame's game time.
    virtual void CheckDisable(float deltaTime);
    virtual void OnPlay() {}
    // Calls the stop action once and forgets it.
    virtual void OnStop();

private:
    float m_LifeTimeMax = -1.0f;
    float m_LifeTimer = 0.0f;
    bool m_IsInit = false;
    bool m_IsPlaying = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    std::vector<Engine::Ref<Engine::Animation>> m_Animations;
    std::function<void()> OnStopCallBack;
};

}  // namespace KavoFramWork
