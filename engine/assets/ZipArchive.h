#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// Zip archives held in memory (minizip with memory streams): the container of asset bundles.
class ZipArchive {
public:
    using Entries = std::map<std::string, std::vector<std::uint8_t>>;

    // The most a whole archive may unpack to; a larger one is refused rather than read.
    static constexpr std::uint64_t kMaxUnpackedBytes = 1ull << 30;

    // Reads every file of the archive; false with the reason for a damaged or oversized one.
    static bool Read(const std::vector<std::uint8_t>& archive, Entries& entries, std::string& error);
    // Writes the entries as a deflated archive.
    static bool Write(const Entries& entries, std::vector<std::uint8_t>& archive, std::string& error);
};

}  // namespace Engine
