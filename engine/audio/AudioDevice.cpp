#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kStartChannels = 16;
constexpr int kChunkSize = 1024;
}  // namespace

AudioDevice::AudioDevice() {
    Runtime& runtime = Runtime::Current();
    if (runtime.GetSettings().GetString("audio", "on") == "off") {
        Log::Info("AudioDevice: sound is switched off by the setting audio=off");
        return;
    }
    if (runtime.GetPlatform().IsHeadless()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("AudioDevice: no audio subsystem: ") + SDL_GetError());
        return;
    }
    m_SubsystemUp = true;
    static const bool kCodecs = Mix_Init(MIX_INIT_OGG) != 0;
    (void)kCodecs;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        Log::Warning(std::string("AudioDevice: the device did not open: ") + Mix_GetError());
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&m_Frequency, &format, &m_Channels);
    m_BytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    m_InUse.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), false);
    m_Open = true;
}

AudioDevice::~AudioDevice() {
    if (m_Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (m_SubsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioDevice& AudioDevice::Current() {
    return Runtime::Current().GetService<AudioDevice>();
}

int AudioDevice::TakeFreeChannel() {
    auto free = std::find(m_InUse.begin(), m_InUse.end(), false);
    if (free == m_InUse.end()) {
        const int grown = Mix_AllocateChannels(static_cast<int>(m_InUse.size()) * 2);
        m_InUse.resize(static_cast<std::size_t>(grown), false);
        free = std::find(m_InUse.begin(), m_InUse.end(), false);
        if (free == m_InUse.end()) {
            return -1;
        }
    }
    *free = true;
    return static_cast<int>(free - m_InUse.begin());
}

int AudioDevice::Play(Mix_Chunk* chunk, bool loop) {
    if (!m_Open || chunk == nullptr) {
        return -1;
    }
    const int channel = TakeFreeChannel();
    if (channel < 0) {
        return -1;
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("AudioDevice: a sound did not start: ") + Mix_GetError());
        m_InUse[static_cast<std::size_t>(channel)] = false;
        return -1;
    }
    return channel;
}

void AudioDevice::Release(int channel) {
    if (!m_Open || channel < 0 || channel >= static_cast<int>(m_InUse.size())) {
        return;
    }
    Mix_HaltChannel(channel);
    m_InUse[static_cast<std::size_t>(channel)] = false;
}

void AudioDevice::Pause(int channel) {
    if (m_Open && channel >= 0) {
        Mix_Pause(channel);
    }
}

void AudioDevice::Resume(int channel) {
    if (m_Open && channel >= 0) {
        Mix_Resume(channel);
    }
}

void AudioDevice::SetVolume(int channel, float volume, float pan) {
    if (!m_Open || channel < 0) {
        return;
    }
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    pan = std::clamp(pan, -1.0f, 1.0f);
    const float left = pan <= 0.0f ? 1.0f : 1.0f - pan;
    const float right = pan >= 0.0f ? 1.0f : 1.0f + pan;
    Mix_SetPanning(channel, static_cast<Uint8>(left * 255.0f + 0.5f),
                   static_cast<Uint8>(right * 255.0f + 0.5f));
}

int AudioDevice::GetChannelsInUse() const {
    return static_cast<int>(std::count(m_InUse.begin(), m_InUse.end(), true));
}

}  // namespace Engine
