#pragma once

#include <cstdint>

#include "engine/render/ImageCodec.h"
#include "tools/content_maker/Palette.h"

namespace ContentTools {

// Generated landscapes: a sky with clouds, a sun or stars, ranges of mountains fading into the
// haze, sometimes a lake that mirrors them, and a foreground of trees and flowers.
class LandscapePainter {
public:
    static Engine::DecodedImage Paint(int size, std::uint32_t seed, const Palette& palette);
};

}  // namespace ContentTools
