/*
 * Hooks audio clips into resource loading by registering the clip loader.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"

namespace Engine {

void RegisterAudioModule() {
    AudioClip::RegisterLoader();
}

}  // namespace Engine
