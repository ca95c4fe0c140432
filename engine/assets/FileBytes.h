#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Whole-file reads for the asset loaders.
class FileBytes {
public:
    // Far above any asset or bundle; a larger file is refused rather than read into memory.
    static constexpr std::uintmax_t kDefaultLimit = std::uintmax_t{1} << 30;

    // Reads the file (a pipe too) into the bytes; false with the reason when it is missing, a
    // folder, unreadable or larger than the limit.
    static bool Read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error,
                     std::uintmax_t limit = kDefaultLimit);
};

}  // namespace Engine
