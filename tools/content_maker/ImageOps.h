#pragma once

#include "engine/render/ImageCodec.h"

namespace ContentTools {

// Crops and resizes of decoded images (rows from the top, RGBA).
class ImageOps {
public:
    // An empty image of the size, filled with opaque black.
    static Engine::DecodedImage Blank(int width, int height);
    static Engine::DecodedImage Crop(const Engine::DecodedImage& image, int x, int y, int width, int height);
    // Scaled to the size with a Mitchell filter in sRGB space.
    static Engine::DecodedImage Resize(const Engine::DecodedImage& image, int width, int height);
    // The largest part of the image with the aspect of the size, placed by focus (0 left or top,
    // 0.5 centred, 1 right or bottom), scaled to the size.
    static Engine::DecodedImage Cover(const Engine::DecodedImage& image, int width, int height,
                                      float focusX = 0.5f, float focusY = 0.5f);
};

}  // namespace ContentTools
