/*
 * Declares an audio backend that owns its share of SDL's audio state, which is why it cannot be
 * copied. Open has to succeed before channels can play.
 */
#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// Sound through SDL's audio subsystem and SDL2_mixer; headless on SDL's dummy driver.
class SdlAudioBackend final : public IAudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Open(bool headless, AudioFormat& format, std::string& error) override;
    int AllocateChannels(int count) override;
    std::unique_ptr<IAudioSound> Decode(std::span<const std::uint8_t> bytes, std::string& error) override;
    bool ReadWave(std::span<const std::uint8_t> bytes, AudioFormat& format, std::size_t& byteCount,
                  std::string& error) override;

    bool Play(int channel, const IAudioSound& sound, bool loop, std::string& error) override;
    void Halt(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetGains(int channel, float volume, float left, float right) override;

private:
    // Kept apart from m_Open because Open can fail between its two steps; the destructor then
    // quits the subsystem without closing a device.
    bool m_SubsystemUp = false;
    bool m_Open = false;
};

}  // namespace Engine
