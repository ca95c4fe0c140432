/*
 * Drives the particle systems and animations found below the object as one effect. Init collects
 * them once, Play starts them and resets the life timer, and Update counts that timer until
 * CheckDisable calls Stop. Stop deactivates the object and then hands over to OnStop, which runs
 * the caller's action.
 */
#include "framework/ui/BaseEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace KavoFramWork {

namespace {

constexpr float kShortestLife = 1.0f;

// The speed belongs to the state named after the clip; without a clip or such a state nothing
// changes.
void SetClipSpeed(Engine::Animation& animation, float speed) {
    if (Engine::AnimationClip* clip = animation.GetClip()) {
        if (Engine::Animation::State* state = animation.GetState(clip->GetName())) {
            state->speed = speed;
        }
    }
}

}  // namespace

void BaseEffect::Init() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    // Starts at the floor, so lifetimes of 0.4 and 2.5 give 2.5, while 0.4 alone gives 1.
    // Animation lengths do not count.
    float life = kShortestLife;
    for (Engine::ParticleSystem* system :
         GetSceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        life = std::max(life, system->GetSettings().startLifetime.max);
        m_ParticleSystems.emplace_back(system);
    }
    for (Engine::Animation* animation : GetSceneObject()->GetComponentsInChildren<Engine::Animation>(true)) {
        m_Animations.emplace_back(animation);
    }
    // Overwrites any earlier value, so SetLifeTimeMax lasts only when called after Init has run.
    m_LifeTimeMax = life;
}

void BaseEffect::Play(std::function<void()> onStop) {
    // Covers a Play that comes before Awake; otherwise the lists would still be empty.
    Init();
    GetSceneObject()->SetActive(true);
    m_LifeTimer = 0.0f;
    m_IsPlaying = true;
    // Playing again before a stop replaces the earlier action without calling it.
    OnStopCallBack = std::move(onStop);
    for (const auto& system : m_ParticleSystems) {
        if (system) {
            system->Play(true);
        }
    }
    for (const auto& animation : m_Animations) {
        if (animation && animation->GetClip() != nullptr) {
            // Pause leaves the speed at 0, so it is set back before playing.
            SetClipSpeed(*animation, 1.0f);
            animation->Play();
        }
    }
    OnPlay();
}

void BaseEffect::Pause() {
    m_IsPlaying = false;
    for (const auto& system : m_ParticleSystems) {
        if (system) {
            system->Pause(true);
        }
    }
    for (const auto& animation : m_Animations) {
        if (animation) {
            SetClipSpeed(*animation, 0.0f);
        }
    }
}

void BaseEffect::Stop() {
    // Cleared before the object is deactivated below, because OnDisable calls Stop while this flag
    // is set.
    m_IsPlaying = false;
    for (const auto& system : m_ParticleSystems) {
        if (system) {
            system->Stop(true, true);
        }
    }
    for (const auto& animation : m_Animations) {
        if (animation) {
            animation->Stop();
        }
    }
    GetSceneObject()->SetActive(false);
    m_LifeTimer = 0.0f;
    OnStop();
}

void BaseEffect::OnStop() {
    // Taken out before the call, so the action can start the effect again with a new stop action,
    // which then is not lost, and a nested Stop does not run this one twice.
    std::function<void()> action = std::move(OnStopCallBack);
    OnStopCallBack = nullptr;
    if (action) {
        action();
    }
}

void BaseEffect::SetColor(Engine::Color color) {
    for (const auto& system : m_ParticleSystems) {
        if (system) {
            system->GetSettings().startColor = color;
            // Must be switched off here, as SetRandomColor leaves it on.
            system->GetSettings().randomBetweenColors = false;
        }
    }
}

void BaseEffect::SetRandomColor(Engine::Color first, Engine::Color second) {
    for (const auto& system : m_ParticleSystems) {
        if (system) {
            system->GetSettings().startColor = first;
            system->GetSettings().startColor2 = second;
            system->GetSettings().randomBetweenColors = true;
        }
    }
}

void BaseEffect::OnDisable() {
    if (m_IsPlaying) {
        Stop();
    }
}

void BaseEffect::Update() {
    if (checkDisable) {
        CheckDisable(Engine::Time::DeltaTime());
    }
}

void BaseEffect::LateUpdate() {
    if (!m_IsBillboard) {
        return;
    }
    if (Engine::Camera* camera = Engine::Camera::GetMain()) {
        // Copies the camera's rotation instead of aiming at its position, so the effect stays
        // parallel to the view.
        GetTransform()->SetRotation(camera->GetTransform()->GetRotation());
    }
}

void BaseEffect::CheckDisable(float deltaTime) {
    // A positive life time decides alone, whatever is still playing. With a life of 1 and frames
    // of 0.4 s the timer reads 0.4, 0.8, 1.2, and the third frame stops the effect.
    if (m_LifeTimeMax > 0.0f) {
        m_LifeTimer += deltaTime;
        if (m_LifeTimer >= m_LifeTimeMax) {
            m_LifeTimer = 0.0f;
            Stop();
        }
        return;
    }
    // Reached only with a life time of 0 or less. An effect with no particle systems or animations
    // counts as ended at the first check.
    bool alive = std::any_of(m_ParticleSystems.begin(), m_ParticleSystems.end(),
                             [](const auto& system) { return system && system->IsAlive(true); });
    alive = alive || std::any_of(m_Animations.begin(), m_Animations.end(),
                                 [](const auto& animation) { return animation && animation->IsPlaying(); });
    if (!alive) {
        Stop();
    }
}

}  // namespace KavoFramWork
