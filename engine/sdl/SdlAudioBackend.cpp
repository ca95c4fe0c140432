/*
 * Opens SDL's audio device through the mixer, decodes sounds from memory and plays them on
 * numbered channels. Open brings up the subsystem, then the device, and records each step so that
 * the destructor can undo just what succeeded. Decode makes the sounds that Play expects, while
 * ReadWave reports the format and size of WAV bytes without keeping a sound.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sdl/AlsaMessages.h"
#include "engine/sdl/SdlAudioSound.h"

namespace Engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    if (m_Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (m_SubsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioBackend::Open(bool headless, AudioFormat& format, std::string& error) {
    if (headless) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else {
        AlsaMessages::RouteToLog();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound driver: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so the destructor still shuts the subsystem down when
    // Mix_OpenAudio fails below.
    m_SubsystemUp = true;
    static const bool kCodecs = Mix_Init(MIX_INIT_OGG) != 0;
    (void)kCodecs;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        return false;
    }
    m_Open = true;
    Uint16 sampleFormat = 0;
    // Reports what the mixer really opened, which can differ from the request. A 16-bit format
    // gives 16 / 8 = 2 bytes per sample.
    Mix_QuerySpec(&format.frequency, &sampleFormat, &format.channels);
    format.bytesPerSample = SDL_AUDIO_BITSIZE(sampleFormat) / 8;
    return true;
}

int SdlAudioBackend::AllocateChannels(int count) {
    return Mix_AllocateChannels(count);
}

std::unique_ptr<IAudioSound> SdlAudioBackend::Decode(std::span<const std::uint8_t> bytes,
                                                     std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // The stream is closed here: the mixer leaks it on bytes of an unknown format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (chunk == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_unique<SdlAudioSound>(chunk);
}

bool SdlAudioBackend::ReadWave(std::span<const std::uint8_t> bytes, AudioFormat& format,
                               std::size_t& byteCount, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // The format and the length are all that is wanted, so the samples go at once. SDL has already
    // closed the stream, because of the 1 passed to it.
    SDL_FreeWAV(buffer);
    format.frequency = wavFormat.freq;
    format.channels = wavFormat.channels;
    format.bytesPerSample = SDL_AUDIO_BITSIZE(wavFormat.format) / 8;
    byteCount = length;
    return true;
}

bool SdlAudioBackend::Play(int channel, const IAudioSound& sound, bool loop, std::string& error) {
    // The cast is unchecked: the sound must come from Decode. A loop count of -1 repeats until
    // halted, 0 plays once.
    if (Mix_PlayChannel(channel, static_cast<const SdlAudioSound&>(sound).GetChunk(), loop ? -1 : 0) < 0) {
        error = Mix_GetError();
        return false;
    }
    return true;
}

void SdlAudioBackend::Halt(int channel) {
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::Pause(int channel) {
    Mix_Pause(channel);
}

void SdlAudioBackend::Resume(int channel) {
    Mix_Resume(channel);
}

void SdlAudioBackend::SetGains(int channel, float volume, float left, float right) {
    // Adding 0.5 rounds to the nearest step: a left of 0.5 gives 127.5 + 0.5 = 128. Left and right
    // must lie in 0 to 1 to fit a Uint8.
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    Mix_SetPanning(channel, static_cast<Uint8>(left * 255.0f + 0.5f),
                   static_cast<Uint8>(right * 255.0f + 0.5f));
}

}  // namespace Engine
