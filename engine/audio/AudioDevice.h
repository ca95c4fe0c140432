#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// The sound device of the running engine, through the installed audio backend: opened on first
// use (a silent driver when the platform is headless), closed with the run. Channels are handed out
// and taken back explicitly, so that a channel stays with its voice until the voice lets it go.
// A device that could not open says so in one line, muted log or not, and keeps working as "no
// sound": every call is then harmless.
class AudioDevice {
public:
    // Makes the backend a device plays through; null when it cannot.
    using BackendFactory = std::function<std::unique_ptr<IAudioBackend>()>;
    // Sets the process's backend factory (the platform backend library installs it) and gives back
    // the one it replaces. Without one there is no sound and no clip decodes.
    static BackendFactory SetBackendFactory(BackendFactory factory);

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device of the running engine.
    static AudioDevice& Current();

    bool IsOpen() const { return m_Open; }
    // The backend, open or not; null when none is installed.
    IAudioBackend* GetBackend() const { return m_Backend.get(); }
    // The mixing format; zeros while closed.
    const AudioFormat& GetFormat() const { return m_Format; }
    int GetFrequency() const { return m_Format.frequency; }
    int GetChannelCount() const { return m_Format.channels; }
    int GetBytesPerSample() const { return m_Format.bytesPerSample; }

    // Plays a sound on a free channel from its start; -1 when it cannot play.
    int Play(const IAudioSound* sound, bool loop);
    // Stops the channel and hands it back.
    void Release(int channel);
    // Holds a channel where it is.
    void Pause(int channel);
    // Lets a held channel go on.
    void Resume(int channel);
    // Volume 0..1 and pan -1 (left) .. 1 (right).
    void SetVolume(int channel, float volume, float pan);
    int GetChannelsInUse() const;

private:
    int TakeFreeChannel();

    std::unique_ptr<IAudioBackend> m_Backend;
    std::vector<bool> m_InUse;
    AudioFormat m_Format;
    bool m_Open = false;
};

}  // namespace Engine
