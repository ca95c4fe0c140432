#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Whole-file reads for the asset loaders.
class FileBytes {
public:
    // Reads the file; false with the reason when it cannot be read.
    static bool Read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace Engine
