#pragma once

#include <filesystem>
#include <vector>

namespace SoundMaker {

// Writes mono samples (-1..1) as a 16-bit PCM WAV file.
class WaveFile {
public:
    // False when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace SoundMaker
