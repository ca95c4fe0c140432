/*
 * Opens the sound output through a replaceable backend and hands out its channels. The constructor
 * makes the backend with the installed factory and opens it; if a step fails, the device stays
 * closed and playback calls do nothing or return -1. m_InUse holds a flag per channel: Play takes
 * a free one, and the caller gives it back through Release.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr int kStartChannels = 16;

AudioDevice::BackendFactory& Factory() {
    static AudioDevice::BackendFactory factory;
    return factory;
}

}  // namespace

// The constructor calls the factory, so a new one affects only devices made later. The previous
// factory is returned, which lets a caller restore it.
AudioDevice::BackendFactory AudioDevice::SetBackendFactory(BackendFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

AudioDevice::AudioDevice() {
    if (Factory()) {
        m_Backend = Factory()();
    }
    if (!m_Backend) {
        Log::Warning("AudioDevice: no audio backend is installed; there is no sound");
        return;
    }
    Runtime& runtime = Runtime::Current();
    // The backend is kept although it is not opened, so clips can still read WAV lengths through
    // it.
    if (runtime.GetSettings().GetString("audio", "on") == "off") {
        Log::Info("AudioDevice: sound is switched off by the setting audio=off");
        return;
    }
    std::string error;
    AudioFormat format;
    if (!m_Backend->Open(runtime.GetPlatform().IsHeadless(), format, error)) {
        Log::Notice("Sound is off: " + error);
        return;
    }
    m_Format = format;
    // The flags follow the number of channels the backend reports, not the number asked for.
    m_InUse.assign(static_cast<std::size_t>(m_Backend->AllocateChannels(kStartChannels)), false);
    m_Open = true;
}

AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Current() {
    return Runtime::Current().GetService<AudioDevice>();
}

int AudioDevice::TakeFreeChannel() {
    auto free = std::find(m_InUse.begin(), m_InUse.end(), false);
    if (free == m_InUse.end()) {
        // With every channel taken, twice as many are requested: 16 become 32, and channel 16 is
        // the next one handed out. If the backend adds none, the second search fails too.
        const int grown = m_Backend->AllocateChannels(static_cast<int>(m_InUse.size()) * 2);
        m_InUse.resize(static_cast<std::size_t>(grown), false);
        free = std::find(m_InUse.begin(), m_InUse.end(), false);
        if (free == m_InUse.end()) {
            return -1;
        }
    }
    *free = true;
    return static_cast<int>(free - m_InUse.begin());
}

int AudioDevice::Play(const IAudioSound* sound, bool loop) {
    if (!m_Open || sound == nullptr) {
        return -1;
    }
    const int channel = TakeFreeChannel();
    if (channel < 0) {
        return -1;
    }
    std::string error;
    if (!m_Backend->Play(channel, *sound, loop, error)) {
        Log::Warning("AudioDevice: a sound did not start: " + error);
        // Without this, a sound that failed to start would keep its channel taken.
        m_InUse[static_cast<std::size_t>(channel)] = false;
        return -1;
    }
    return channel;
}

void AudioDevice::Release(int channel) {
    if (!m_Open || channel < 0 || channel >= static_cast<int>(m_InUse.size())) {
        return;
    }
    m_Backend->Halt(channel);
    m_InUse[static_cast<std::size_t>(channel)] = false;
}

void AudioDevice::Pause(int channel) {
    if (m_Open && channel >= 0) {
        m_Backend->Pause(channel);
    }
}

void AudioDevice::Resume(int channel) {
    if (m_Open && channel >= 0) {
        m_Backend->Resume(channel);
    }
}

void AudioDevice::SetVolume(int channel, float volume, float pan) {
    if (!m_Open || channel < 0) {
        return;
    }
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0.25 gives left 0.75 and right 1, -1 gives left 1 and
    // right 0, and the centre leaves both at 1.
    const float left = pan <= 0.0f ? 1.0f : 1.0f - pan;
    const float right = pan >= 0.0f ? 1.0f : 1.0f + pan;
    m_Backend->SetGains(channel, std::clamp(volume, 0.0f, 1.0f), left, right);
}

int AudioDevice::GetChannelsInUse() const {
    return static_cast<int>(std::count(m_InUse.begin(), m_InUse.end(), true));
}

}  // namespace Engine
