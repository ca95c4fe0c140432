#pragma once

#include <string>

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace KavoFramWork {

// A named sound player that holds one source of the one-shot pool until it is released.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    virtual const std::string& Name() const = 0;
    virtual bool IsPlaying() const = 0;
    // Flat (spatial blend 0) or positioned (1).
    virtual bool Is2D() const = 0;
    virtual void SetIs2D(bool flat) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    // Plays the clip from its start (stopping what plays); nothing for null.
    virtual void Play(Engine::AudioClip* clip) = 0;
    // Plays the sound manager's clip of that name.
    virtual void Play(const std::string& soundName) = 0;
    virtual void Stop() = 0;
    // Gives the source back to the pool; the player is of no use afterwards.
    virtual void Release() = 0;
};

}  // namespace KavoFramWork
