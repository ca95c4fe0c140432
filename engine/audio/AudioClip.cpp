#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name) : Asset(std::move(name)) {}

AudioClip::~AudioClip() {
    if (m_Chunk != nullptr) {
        Mix_FreeChunk(m_Chunk);
    }
}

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
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, path.stem().string());
}

AudioClip* AudioClip::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Log::Error("AudioClip: no bytes for " + name);
        return nullptr;
    }
    const bool deviceOpen = AudioDevice::Current().IsOpen();
    AudioClip* clip = Asset::Create<AudioClip>(name);
    const bool decoded = deviceOpen ? clip->DecodeForDevice(bytes) : clip->ReadWaveLength(bytes);
    if (!decoded) {
        Log::Error("AudioClip: cannot decode " + name + ": " + SDL_GetError());
        Object::DestroyImmediate(clip);
        return nullptr;
    }
    return clip;
}

bool AudioClip::DecodeForDevice(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return false;
    }
    // The stream is closed here: the mixer leaks it on bytes of an unknown format.
    m_Chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (m_Chunk == nullptr) {
        return false;
    }
    const AudioDevice& device = AudioDevice::Current();
    m_Frequency = device.GetFrequency();
    m_Channels = device.GetChannelCount();
    const double bytesPerSecond = static_cast<double>(m_Frequency) * m_Channels * device.GetBytesPerSample();
    m_Length = static_cast<float>(m_Chunk->alen / bytesPerSecond);
    return true;
}

bool AudioClip::ReadWaveLength(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length) == nullptr) {
        return false;
    }
    SDL_FreeWAV(buffer);
    m_Frequency = wavFormat.freq;
    m_Channels = wavFormat.channels;
    const double bytesPerSecond =
        static_cast<double>(wavFormat.freq) * wavFormat.channels * (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
    m_Length = bytesPerSecond > 0.0 ? static_cast<float>(length / bytesPerSecond) : 0.0f;
    return true;
}

}  // namespace Engine
