#include "engine/render/MipChain.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

// One output row of the level below: the mean of each two by two block of the rows above.
template <int Channels>
void HalveRowOf(const std::uint8_t* top, const std::uint8_t* bottom, int width, int outWidth,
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

// Rows [begin, end) of the level below.
void HalveRows(std::span<const std::uint8_t> image, int width, int height, int channels,
               MipChain::Level& level, int begin, int end) {
    const auto rowBytes = static_cast<std::size_t>(width) * channels;
    const auto outRowBytes = static_cast<std::size_t>(level.width) * channels;
    for (int y = begin; y < end; ++y) {
        const std::uint8_t* top =
            image.data() + static_cast<std::size_t>(std::min(2 * y, height - 1)) * rowBytes;
        const std::uint8_t* bottom =
            image.data() + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * rowBytes;
        MipChain::HalveRow(top, bottom, width, channels, level.bytes.data() + y * outRowBytes);
    }
}

MipChain::Level EmptyBelow(int width, int height, int channels) {
    MipChain::Level level{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    level.bytes.resize(static_cast<std::size_t>(level.width) * level.height * channels);
    return level;
}

// The bands of rows of one level below, claimed one at a time by the caller and its helpers.
struct Bands {
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable ended;
    std::size_t done = 0;
};

// The level below, its rows shared out among threads when the image is large (the first level of
// a 2048^2 picture reads 16 MB). The caller takes bands too and waits only for bands taken: a
// helper that a busy machine starts late finds none left and touches nothing.
MipChain::Level HalveInBands(std::span<const std::uint8_t> image, int width, int height, int channels) {
    constexpr std::size_t kBandBytes = std::size_t{2} << 20;
    constexpr std::size_t kMostBands = 4;
    MipChain::Level level = EmptyBelow(width, height, channels);
    auto bands = std::make_shared<Bands>();
    bands->count = std::clamp<std::size_t>(
        std::min<std::size_t>(image.size() / kBandBytes, std::thread::hardware_concurrency()), 1, kMostBands);
    auto work = [bands, image, width, height, channels, out = &level] {
        for (std::size_t band = bands->next++; band < bands->count; band = bands->next++) {
            auto rows = static_cast<std::size_t>(out->height);
            HalveRows(image, width, height, channels, *out, static_cast<int>(rows * band / bands->count),
                      static_cast<int>(rows * (band + 1) / bands->count));
            std::lock_guard hold(bands->lock);
            ++bands->done;
            bands->ended.notify_all();
        }
    };
    for (std::size_t helper = 1; helper < bands->count; ++helper) {
        std::thread(work).detach();
    }
    work();
    std::unique_lock hold(bands->lock);
    bands->ended.wait(hold, [&] { return bands->done == bands->count; });
    return level;
}

}  // namespace

void MipChain::HalveRow(const std::uint8_t* top, const std::uint8_t* bottom, int width, int channels,
                        std::uint8_t* out) {
    const int outWidth = std::max(width / 2, 1);
    if (channels == 4) {
        HalveRowOf<4>(top, bottom, width, outWidth, out);
    } else {
        HalveRowOf<1>(top, bottom, width, outWidth, out);
    }
}

MipChain::Level MipChain::Halve(std::span<const std::uint8_t> image, int width, int height, int channels) {
    Level level = EmptyBelow(width, height, channels);
    HalveRows(image, width, height, channels, level, 0, level.height);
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
        levels.push_back(HalveInBands(above, width, height, channels));
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}

}  // namespace Engine
