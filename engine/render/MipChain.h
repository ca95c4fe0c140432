#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// The smaller copies of an image that a renderer samples when it draws the image scaled down:
// each level half the one above (at least one pixel a side), down to 1 x 1, every pixel the mean
// of the two by two pixels above it (clamped at an odd edge). Made on the CPU, where it costs a
// fraction of a software rasteriser's mipmap generation.
class MipChain {
public:
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
    };

    // Levels 1 and below of an image of `channels` bytes a pixel (1 or 4), rows packed; none when
    // the bytes are fewer than the size needs.
    static std::vector<Level> Make(std::span<const std::uint8_t> image, int width, int height, int channels);
    // The level below one of the size.
    static Level Halve(std::span<const std::uint8_t> image, int width, int height, int channels);
    // One row of the level below (max(width / 2, 1) pixels) from the two rows above it.
    static void HalveRow(const std::uint8_t* top, const std::uint8_t* bottom, int width, int channels,
                         std::uint8_t* out);
};

}  // namespace Engine
