#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ImageCodec.h"

namespace RenderTestSupport {

// The bytes of a PNG file as a string for ResourceFolder::Write: `bottom` fills the bottom row,
// `rest` every other row.
inline std::string PngFile(int width, int height, Engine::Color32 rest, Engine::Color32 bottom) {
    std::vector<Engine::Color32> rows(static_cast<std::size_t>(width) * height, rest);
    for (int x = 0; x < width; ++x) {
        rows[static_cast<std::size_t>(height - 1) * width + x] = bottom;  // rows run from the top
    }
    std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(rows.data(), width, height);
    return {png.begin(), png.end()};
}

// A picture with gradients and detail: every pixel differs from its neighbours, and each smaller
// level from the one above.
inline std::vector<Engine::Color32> DetailPicture(int width, int height) {
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] = {
                static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height),
                static_cast<std::uint8_t>((x * y) % 97 + 60), 255};
        }
    }
    return pixels;
}

inline std::string JpegFile(int width, int height, Engine::Color32 color) {
    std::vector<Engine::Color32> rows(static_cast<std::size_t>(width) * height, color);
    std::vector<std::uint8_t> jpeg = Engine::ImageCodec::EncodeJpeg(rows.data(), width, height, 90);
    return {jpeg.begin(), jpeg.end()};
}

}  // namespace RenderTestSupport
