#include "engine/effects/Animation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (clip == nullptr) {
        return;
    }
    if (name.empty()) {
        name = clip->GetName();
    }
    if (State* existing = GetState(name)) {
        existing->clip = Ref<AnimationClip>(clip);
        existing->wrapMode = clip->GetWrapMode();
        return;
    }
    m_States.push_back({name, Ref<AnimationClip>(clip), 0.0f, 1.0f, clip->GetWrapMode(), false});
    if (m_Default.empty()) {
        m_Default = name;
    }
}

AnimationClip* Animation::GetClip() const {
    for (const State& state : m_States) {
        if (state.name == m_Default) {
            return state.clip.Get();
        }
    }
    return nullptr;
}

void Animation::SetClip(AnimationClip* clip) {
    if (clip == nullptr) {
        m_Default.clear();
        return;
    }
    AddClip(clip);
    m_Default = clip->GetName();
}

bool Animation::Play() {
    return !m_Default.empty() && Play(m_Default);
}

bool Animation::Play(const std::string& name) {
    State* target = GetState(name);
    if (target == nullptr || !target->clip) {
        return false;
    }
    for (State& state : m_States) {
        state.playing = false;
    }
    target->time = 0.0f;
    target->playing = true;
    if (SceneObject* object = GetSceneObject()) {
        target->clip->Sample(*object, 0.0f);
    }
    return true;
}

void Animation::Stop() {
    for (State& state : m_States) {
        state.playing = false;
        state.time = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (State* state = GetState(name)) {
        state->playing = false;
        state->time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(), [](const State& state) { return state.playing; });
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(m_States.begin(), m_States.end(),
                       [&name](const State& state) { return state.playing && state.name == name; });
}

Animation::State* Animation::GetState(const std::string& name) {
    auto found = std::find_if(m_States.begin(), m_States.end(),
                              [&name](const State& state) { return state.name == name; });
    return found != m_States.end() ? &*found : nullptr;
}

void Animation::OnEnable() {
    if (m_PlayAutomatically) {
        Play();
    }
}

void Animation::Update() {
    Advance(Time::DeltaTime());
}

void Animation::Advance(float seconds) {
    SceneObject* object = GetSceneObject();
    for (State& state : m_States) {
        if (!state.playing) {
            continue;
        }
        const AnimationClip* clip = state.clip.Get();
        if (clip == nullptr || object == nullptr) {
            state.playing = false;
            continue;
        }
        state.time += seconds * state.speed;
        const float length = clip->GetLength();
        if (state.wrapMode == WrapMode::Once && state.time >= length) {
            // A clip played once ends on its last pose and stops.
            clip->Sample(*object, length);
            state.playing = false;
            state.time = 0.0f;
            continue;
        }
        clip->Sample(*object, AnimationClip::WrapTime(state.time, length, state.wrapMode));
    }
}

}  // namespace Engine
