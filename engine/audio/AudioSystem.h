#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioListener;
class AudioSource;

// The scene side of sound in the running engine: the enabled sources and listeners. Before the
// updates of every frame it moves each playing source on by the frame's unscaled time, so a
// sound ends on the engine's clock whether or not a device plays it. A per-run service.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system of the running engine.
    static AudioSystem& Current();

    // A source that plays; it is moved on every frame until it stops.
    void AddSource(AudioSource* source);
    // A source that no longer needs moving on.
    void RemoveSource(AudioSource* source);
    // An enabled listener; the last one added hears.
    void AddListener(AudioListener* listener);
    // A listener that was disabled or destroyed.
    void RemoveListener(AudioListener* listener);
    AudioListener* GetListener() const;
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    // Moves every source on by the seconds.
    void Advance(float seconds);
    std::size_t GetSourceCount() const { return m_Sources.size(); }

private:
    std::vector<Ref<AudioSource>> m_Sources;
    std::vector<Ref<AudioListener>> m_Listeners;
    Runtime* m_Runtime = nullptr;
    Runtime::HookId m_Hook = 0;
    float m_Volume = 1.0f;
};

}  // namespace Engine
