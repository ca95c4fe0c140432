#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/IAudioSound.h"

namespace Engine {

// A PCM format: samples a second, interleaved channels and bytes of one channel's sample.
struct AudioFormat {
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 0;

    double GetBytesPerSecond() const { return static_cast<double>(frequency) * channels * bytesPerSample; }
};

// The seam between the audio module and the sound library: the output device with its numbered
// mixing channels, and the decoder of WAV and OGG bytes. Closing happens on destruction.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Opens the device (a silent one when headless) and gives its mixing format; false with the
    // reason in error.
    virtual bool Open(bool headless, AudioFormat& format, std::string& error) = 0;
    // Sets how many channels mix; gives the number there are then.
    virtual int AllocateChannels(int count) = 0;
    // Decodes WAV or OGG bytes into PCM of the open device's format; null with the reason in error.
    virtual std::unique_ptr<IAudioSound> Decode(std::span<const std::uint8_t> bytes, std::string& error) = 0;
    // Reads the PCM format and size of WAV bytes, with or without a device; false with the reason.
    virtual bool ReadWave(std::span<const std::uint8_t> bytes, AudioFormat& format, std::size_t& byteCount,
                          std::string& error) = 0;

    // Plays a sound this backend decoded on a channel from its start; false with the reason.
    virtual bool Play(int channel, const IAudioSound& sound, bool loop, std::string& error) = 0;
    virtual void Halt(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    // Gains 0..1 of the channel and of its left and right speaker.
    virtual void SetGains(int channel, float volume, float left, float right) = 0;
};

}  // namespace Engine
