/*
 * Builds sound clips from WAV or OGG bytes, read from a file or handed over by the asset loaders.
 * Both ways meet in LoadFromMemory, which decodes the sound when the audio device is open and
 * otherwise reads just the format and length. A clip that fails is logged and destroyed, so
 * callers get a filled clip or null.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/IAudioSound.h"
#include "engine/log/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name) : Asset(std::move(name)) {}

AudioClip::~AudioClip() = default;

void AudioClip::RegisterLoader() {
    AssetLoaders::Register<AudioClip>(
        {"wav", "ogg"}, [](const AssetData& data) { return LoadFromMemory(data.bytes, data.name); });
}

AudioClip* AudioClip::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("AudioClip: cannot open " + path.string());
        return nullptr;
    }
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, path.stem().string());
}

AudioClip* AudioClip::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Log::Error("AudioClip: no bytes for " + name);
        return nullptr;
    }
    const AudioDevice& device = AudioDevice::Current();
    AudioClip* clip = Asset::Create<AudioClip>(name);
    std::string error;
    const bool decoded = device.IsOpen() ? clip->DecodeForDevice(device, bytes, error)
                                         : clip->ReadWaveLength(device, bytes, error);
    if (!decoded) {
        Log::Error("AudioClip: cannot decode " + name + ": " + error);
        Object::DestroyImmediate(clip);
        return nullptr;
    }
    return clip;
}

bool AudioClip::DecodeForDevice(const AudioDevice& device, std::span<const std::uint8_t> bytes,
                                std::string& error) {
    m_Sound = device.GetBackend()->Decode(bytes, error);
    if (!m_Sound) {
        return false;
    }
    const AudioFormat& format = device.GetFormat();
    m_Frequency = format.frequency;
    m_Channels = format.channels;
    // The decoded data is measured at the device's byte rate: at 176400 bytes per second, 352800
    // bytes last 2 seconds.
    m_Length = static_cast<float>(static_cast<double>(m_Sound->GetByteCount()) / format.GetBytesPerSecond());
    return true;
}

bool AudioClip::ReadWaveLength(const AudioDevice& device, std::span<const std::uint8_t> bytes,
                               std::string& error) {
    // A closed device can still have a backend, for instance when the audio setting is off, and
    // that backend can read the wave header. Only a device without one ends here.
    if (device.GetBackend() == nullptr) {
        error = "no audio backend is installed";
        return false;
    }
    AudioFormat format;
    std::size_t byteCount = 0;
    if (!device.GetBackend()->ReadWave(bytes, format, byteCount, error)) {
        return false;
    }
    m_Frequency = format.frequency;
    m_Channels = format.channels;
    const double bytesPerSecond = format.GetBytesPerSecond();
    // A format with a byte rate of 0 gives length 0 instead of a division by zero.
    m_Length =
        bytesPerSecond > 0.0 ? static_cast<float>(static_cast<double>(byteCount) / bytesPerSecond) : 0.0f;
    return true;
}

}  // namespace Engine
