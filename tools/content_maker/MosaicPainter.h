#pragma once

#include <cstdint>

#include "engine/render/ImageCodec.h"
#include "tools/content_maker/Palette.h"

namespace ContentTools {

// Generated mosaics: pieces of glass or tile, each of one colour taken from a motif (a small
// picture laid under the pieces) and set in dark leading or grout.
class MosaicPainter {
public:
    // Irregular glass pieces round jittered points, with light falling through them.
    static Engine::DecodedImage StainedGlass(int size, std::uint32_t seed, const Palette& palette,
                                             const Engine::DecodedImage& motif);
    // Bevelled hexagonal tiles.
    static Engine::DecodedImage Hexagons(int size, std::uint32_t seed, const Palette& palette,
                                         const Engine::DecodedImage& motif);
};

}  // namespace ContentTools
