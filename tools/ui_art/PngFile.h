#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace UiArt {

// An 8-bit RGBA image, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// PNG files in and out (libspng).
class PngFile {
public:
    // Empty when the file cannot be read or is no PNG.
    static std::optional<Image> Read(const std::filesystem::path& path);
    // False when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const Image& image);
};

}  // namespace UiArt
