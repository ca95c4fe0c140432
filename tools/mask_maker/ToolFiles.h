#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MaskMaker {

// Whole-file reads and writes of the asset tools. A write goes to a temporary file beside the
// target and is renamed over it, so that a tool that stops half-way leaves no half file.
class ToolFiles {
public:
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // Creates the folders on the way; false (with a message on stderr) when it fails.
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    static bool WriteText(const std::filesystem::path& file, std::string_view text);
};

}  // namespace MaskMaker
