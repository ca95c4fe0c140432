/*
 * Cuts and scales RGBA pictures in memory, returning a new image each time and leaving the input
 * untouched. The cover operation chains the others: it works out a rectangle with the target's
 * aspect, copies it out and scales it to size.
 */
#include "tools/content_maker/ImageOps.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>

namespace ContentTools {

Engine::DecodedImage ImageOps::Blank(int width, int height) {
    Engine::DecodedImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, Engine::Color32{0, 0, 0, 255});
    return image;
}

// The rectangle must lie wholly inside the image, as the rows are copied without clamping; Cover's
// arithmetic keeps to this.
Engine::DecodedImage ImageOps::Crop(const Engine::DecodedImage& image, int x, int y, int width, int height) {
    Engine::DecodedImage out = Blank(width, height);
    for (int row = 0; row < height; ++row) {
        const Engine::Color32* from = &image.pixels[static_cast<std::size_t>(y + row) * image.width + x];
        std::copy(from, from + width, &out.pixels[static_cast<std::size_t>(row) * width]);
    }
    return out;
}

Engine::DecodedImage ImageOps::Resize(const Engine::DecodedImage& image, int width, int height) {
    if (image.width == width && image.height == height) {
        return image;
    }
    Engine::DecodedImage out = Blank(width, height);
    const auto* in = reinterpret_cast<const unsigned char*>(image.pixels.data());
    auto* to = reinterpret_cast<unsigned char*>(out.pixels.data());
    // Zero strides mean tightly packed rows; 4 and 3 are the channel count and the index of alpha.
    stbir_resize_uint8_generic(in, image.width, image.height, 0, to, width, height, 0, 4, 3, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL, STBIR_COLORSPACE_SRGB, nullptr);
    return out;
}

Engine::DecodedImage ImageOps::Cover(const Engine::DecodedImage& image, int width, int height, float focusX,
                                     float focusY) {
    double target = static_cast<double>(width) / height;
    int cropWidth = image.width;
    int cropHeight = image.height;
    // Only the side that is too long is cut. For 3000 x 2000 into 480 x 480, 1.5 exceeds 1, so the
    // crop is 2000 x 2000 and focus 0.5 puts x at 500.
    if (static_cast<double>(image.width) / image.height > target) {
        cropWidth = std::max(1, static_cast<int>(std::lround(image.height * target)));
    } else {
        cropHeight = std::max(1, static_cast<int>(std::lround(image.width / target)));
    }
    int x = static_cast<int>(std::lround((image.width - cropWidth) * std::clamp(focusX, 0.0f, 1.0f)));
    int y = static_cast<int>(std::lround((image.height - cropHeight) * std::clamp(focusY, 0.0f, 1.0f)));
    return Resize(Crop(image, x, y, cropWidth, cropHeight), width, height);
}

}  // namespace ContentTools
