#pragma once

namespace Engine {

// Registers the audio clip loader (".wav", ".ogg") with the resources; calling again is harmless.
void RegisterAudioModule();

}  // namespace Engine
