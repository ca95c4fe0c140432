#pragma once

#include <cstdint>

#include "engine/render/ImageCodec.h"
#include "tools/content_maker/Palette.h"

namespace ContentTools {

// Generated patterns whose colours drift over the whole surface, so that no two parts of a
// picture look alike: woven Truchet arcs, kaleidoscopes, ribbons and patchwork quilts.
class PatternPainter {
public:
    static Engine::DecodedImage Truchet(int size, std::uint32_t seed, const Palette& palette);
    static Engine::DecodedImage Kaleidoscope(int size, std::uint32_t seed, const Palette& palette);
    static Engine::DecodedImage Ribbons(int size, std::uint32_t seed, const Palette& palette);
    static Engine::DecodedImage Quilt(int size, std::uint32_t seed, const Palette& palette);
};

}  // namespace ContentTools
