#include "engine/effects/Animator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

void Animator::AddState(const std::string& name, AnimationClip* clip, float speed) {
    for (State& state : m_States) {
        if (state.name == name) {
            state.clip = Ref<AnimationClip>(clip);
            state.speed = speed;
            return;
        }
    }
    m_States.push_back({name, Ref<AnimationClip>(clip), speed});
}

bool Animator::HasState(const std::string& name) const {
    return std::any_of(m_States.begin(), m_States.end(),
                       [&name](const State& state) { return state.name == name; });
}

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::Warning("Animator: only layer 0 exists");
        return false;
    }
    auto found = std::find_if(m_States.begin(), m_States.end(),
                              [&stateName](const State& state) { return state.name == stateName; });
    if (found == m_States.end()) {
        Log::Warning("Animator: no state named " + stateName);
        return false;
    }
    m_Current = static_cast<int>(found - m_States.begin());
    const float length = found->clip ? found->clip->GetLength() : 0.0f;
    m_Time = normalizedTime * length;
    Pose();
    return true;
}

const Animator::State* Animator::Current() const {
    return m_Current >= 0 && m_Current < static_cast<int>(m_States.size())
               ? &m_States[static_cast<std::size_t>(m_Current)]
               : nullptr;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    const State* state = Current();
    if (layer != 0 || state == nullptr) {
        return info;
    }
    info.name = state->name;
    info.speed = state->speed;
    if (const AnimationClip* clip = state->clip.Get()) {
        info.length = clip->GetLength();
        info.loop = clip->IsLooping();
        info.normalizedTime = info.length > 0.0f ? m_Time / info.length : 1.0f;
    }
    return info;
}

void Animator::OnEnable() {
    if (m_Current < 0 && !m_States.empty()) {
        Play(m_States.front().name);
    }
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    const State* state = Current();
    if (state == nullptr || !state->clip) {
        return;
    }
    m_Time += seconds * m_Speed * state->speed;
    Pose();
}

void Animator::Pose() {
    const State* state = Current();
    SceneObject* object = GetSceneObject();
    const AnimationClip* clip = state != nullptr ? state->clip.Get() : nullptr;
    if (clip == nullptr || object == nullptr) {
        return;
    }
    const WrapMode mode = clip->IsLooping() ? clip->GetWrapMode() : WrapMode::ClampForever;
    clip->Sample(*object, AnimationClip::WrapTime(m_Time, clip->GetLength(), mode));
}

}  // namespace Engine
