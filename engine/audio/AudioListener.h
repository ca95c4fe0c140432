#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The ears of the scene: positioned sounds are heard relative to the enabled listener.
// When several are enabled the one enabled last hears.
class AudioListener final : public Behaviour {
public:
    // The listener that hears, or null.
    static AudioListener* GetCurrent();
    // The master volume 0..1 of every sound.
    static float GetVolume();
    static void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
