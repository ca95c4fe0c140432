#pragma once

#include <vector>

struct Mix_Chunk;

namespace Engine {

// The sound device of the running engine, through SDL_mixer: opened on first use (SDL's dummy
// driver when the platform is headless), closed with the run. Channels are handed out and
// taken back explicitly, so that a channel stays with its voice until the voice lets it go.
// A device that could not open keeps working as "no sound": every call is then harmless.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device of the running engine.
    static AudioDevice& Current();

    bool IsOpen() const { return m_Open; }
    // The mixing format; zeros while closed.
    int GetFrequency() const { return m_Frequency; }
    int GetChannelCount() const { return m_Channels; }
    int GetBytesPerSample() const { return m_BytesPerSample; }

    // Plays a chunk on a free channel from its start; -1 when it cannot play.
    int Play(Mix_Chunk* chunk, bool loop);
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

    std::vector<bool> m_InUse;
    int m_Frequency = 0;
    int m_Channels = 0;
    int m_BytesPerSample = 0;
    bool m_Open = false;
    bool m_SubsystemUp = false;
};

}  // namespace Engine
