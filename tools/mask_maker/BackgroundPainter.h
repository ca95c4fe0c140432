#pragma once

#include <optional>
#include <string_view>

#include "engine/render/ImageCodec.h"
#include "tools/mask_maker/BackgroundList.h"

namespace MaskMaker {

// Paints the texture of a background by its material: "paper", "linen", "wood" or "stone".
class BackgroundPainter {
public:
    static bool Knows(std::string_view material);
    // Null for a plain colour or an unknown material.
    static std::optional<Engine::DecodedImage> Paint(const BackgroundList::Entry& entry, int width,
                                                     int height);
    // Darkens the corners a little, as light falls on a table.
    static void Vignette(std::vector<Tone>& pixels, int width, int height, double strength);
    static Engine::DecodedImage ToImage(const std::vector<Tone>& pixels, int width, int height);
};

}  // namespace MaskMaker
