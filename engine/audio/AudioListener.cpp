/*
 * Forwards the static queries and the enable and disable hooks to the audio system of the current
 * run, which holds the listener list and the master volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

AudioListener* AudioListener::GetCurrent() {
    return AudioSystem::Current().GetListener();
}

float AudioListener::GetVolume() {
    return AudioSystem::Current().GetVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetVolume(volume);
}

void AudioListener::OnEnable() {
    AudioSystem::Current().AddListener(this);
}

void AudioListener::OnDisable() {
    AudioSystem::Current().RemoveListener(this);
}

}  // namespace Engine
