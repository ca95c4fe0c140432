#pragma once

#include "engine/audio/IAudioSound.h"

struct Mix_Chunk;

namespace Engine {

// A sound decoded by SDL_mixer; freeing it halts the channels that play it.
class SdlAudioSound final : public IAudioSound {
public:
    explicit SdlAudioSound(Mix_Chunk* chunk) : m_Chunk(chunk) {}
    ~SdlAudioSound() override;
    SdlAudioSound(const SdlAudioSound&) = delete;
    SdlAudioSound& operator=(const SdlAudioSound&) = delete;

    std::size_t GetByteCount() const override;
    Mix_Chunk* GetChunk() const { return m_Chunk; }

private:
    Mix_Chunk* m_Chunk;
};

}  // namespace Engine
