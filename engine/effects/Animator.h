#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/effects/AnimationClip.h"

namespace Engine {

// What an animator is playing on a layer.
struct AnimatorStateInfo {
    std::string name;
    // Time in lengths of the clip: 0.5 is half way, 2.25 a quarter into the third round.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

// Plays named states, each a clip with its own speed, on one layer; the first state added is
// the default, played on enable. A state whose clip loops repeats, others hold their last pose.
class Animator final : public Behaviour {
public:
    // Adds a state, or replaces the clip and speed of a state of that name.
    void AddState(const std::string& name, AnimationClip* clip, float speed = 1.0f);
    bool HasState(const std::string& name) const;
    // Plays a state from a normalised time (in lengths of its clip) and poses it now; an unknown
    // state changes nothing and answers false. Only layer 0 exists.
    bool Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    // The speed of every state.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    // The current state on layer 0; empty when none plays.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // Moves the current state on by seconds and poses the objects.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1.0f;
    };

    const State* Current() const;
    void Pose();

    std::vector<State> m_States;
    int m_Current = -1;
    float m_Time = 0.0f;
    float m_Speed = 1.0f;
};

}  // namespace Engine
