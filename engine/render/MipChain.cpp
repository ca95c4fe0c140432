#include "engine/render/MipChain.h"

#include <algorithm>

namespace Engine {

namespace {

// One output row of the level below: the mean of each two by two block of the rows above.
template <int Channels>
void HalveRow(const std::uint8_t* top, const std::uint8_t* bottom, int width, int outWidth,
              std::uint8_t* out) {
    const int pairs = width / 2;
    for (int x = 0; x < pairs; ++x) {
        const int left = 2 * x * Channels;
        for (int c = 0; c < Channels; ++c) {
            unsigned sum =
                top[left + c] + top[left + Channels + c] + bottom[left + c] + bottom[left + Channels + c];
            out[x * Channels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
    if (outWidth > pairs) {  // a one-pixel-wide image: its column is both sides
        const int last = (width - 1) * Channels;
        for (int c = 0; c < Channels; ++c) {
            unsigned sum = 2u * top[last + c] + 2u * bottom[last + c];
            out[pairs * Channels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

}  // namespace

MipChain::Level MipChain::Halve(std::span<const std::uint8_t> image, int width, int height, int channels) {
    Level level{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    level.bytes.resize(static_cast<std::size_t>(level.width) * level.height * channels);
    const auto rowBytes = static_cast<std::size_t>(width) * channels;
    const auto outRowBytes = static_cast<std::size_t>(level.width) * channels;
    for (int y = 0; y < level.height; ++y) {
        const std::uint8_t* top =
            image.data() + static_cast<std::size_t>(std::min(2 * y, height - 1)) * rowBytes;
        const std::uint8_t* bottom =
            image.data() + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * rowBytes;
        std::uint8_t* out = level.bytes.data() + y * outRowBytes;
        if (channels == 4) {
            HalveRow<4>(top, bottom, width, level.width, out);
        } else {
            HalveRow<1>(top, bottom, width, level.width, out);
        }
    }
    return level;
}

std::vector<MipChain::Level> MipChain::Make(std::span<const std::uint8_t> image, int width, int height,
                                            int channels) {
    std::vector<Level> levels;
    if (image.size() < static_cast<std::size_t>(width) * height * channels) {
        return levels;
    }
    while (width > 1 || height > 1) {
        std::span<const std::uint8_t> above =
            levels.empty() ? image : std::span<const std::uint8_t>(levels.back().bytes);
        levels.push_back(Halve(above, width, height, channels));
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}

}  // namespace Engine
