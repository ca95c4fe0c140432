/*
 * Frees the owned mixer chunk and reports its decoded size.
 */
#include "engine/sdl/SdlAudioSound.h"

#include <SDL_mixer.h>

namespace Engine {

SdlAudioSound::~SdlAudioSound() {
    Mix_FreeChunk(m_Chunk);
}

std::size_t SdlAudioSound::GetByteCount() const {
    return m_Chunk->alen;
}

}  // namespace Engine
