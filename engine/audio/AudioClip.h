#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

class AudioDevice;
class IAudioSound;

// A sound (WAV or OGG) decoded for the audio device, with its length in seconds. Without an open
// device a WAV still loads with its length, so that sources keep time; an OGG then fails.
class AudioClip final : public Asset {
public:
    // An empty clip; the load functions fill one.
    explicit AudioClip(std::string name);
    ~AudioClip() override;

    // Loads a clip from a file; null (logged) when it cannot be read or decoded.
    static AudioClip* LoadFromFile(const std::filesystem::path& path);
    // Loads a clip from the bytes of a WAV or OGG file; null (logged) when they cannot be decoded.
    static AudioClip* LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name);

    // Lets built-in resources and bundles load clips from ".wav" and ".ogg" files; call it once at
    // start-up (again is harmless).
    static void RegisterLoader();

    float GetLength() const { return m_Length; }
    int GetFrequency() const { return m_Frequency; }
    int GetChannels() const { return m_Channels; }
    // The decoded sound for the device; null when no device is open.
    const IAudioSound* GetSound() const { return m_Sound.get(); }

private:
    bool DecodeForDevice(const AudioDevice& device, std::span<const std::uint8_t> bytes, std::string& error);
    bool ReadWaveLength(const AudioDevice& device, std::span<const std::uint8_t> bytes, std::string& error);

    std::unique_ptr<IAudioSound> m_Sound;
    float m_Length = 0.0f;
    int m_Frequency = 0;
    int m_Channels = 0;
};

}  // namespace Engine
