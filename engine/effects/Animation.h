#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/effects/AnimationClip.h"

namespace Engine {

// Plays keyed clips on its object and the objects below it, one at a time. Each clip has a
// state with its time, speed and wrap mode; the object is posed after every update.
class Animation final : public Behaviour {
public:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float time = 0.0f;
        float speed = 1.0f;
        WrapMode wrapMode = WrapMode::Once;
        bool playing = false;
    };

    // Adds a clip under a name (its own name when empty); the first clip added is the default.
    void AddClip(AnimationClip* clip, std::string name = {});
    AnimationClip* GetClip() const;
    // Makes a clip the default one played by Play() and on enable.
    void SetClip(AnimationClip* clip);
    bool GetPlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }

    // Plays the default clip from its start; false without one.
    bool Play();
    // Plays the named clip from its start and stops the others; false for an unknown name.
    bool Play(const std::string& name);
    // Stops every clip and rewinds it.
    void Stop();
    // Stops the named clip and rewinds it.
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of a clip, valid until clips are added; null for an unknown name.
    State* GetState(const std::string& name);
    std::size_t GetClipCount() const { return m_States.size(); }
    // Moves the playing clip on by seconds and poses the objects.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<State> m_States;
    std::string m_Default;
    bool m_PlayAutomatically = true;
};

}  // namespace Engine
