#pragma once

#include <cstdint>
#include <vector>

#include "tools/mask_maker/Tone.h"

namespace MaskMaker {

// Plain-woven linen: warp and weft threads of uneven thickness with slubs, each crossing lit as
// a rounded thread. tones: the light and the dark of the yarn.
class LinenPainter {
public:
    static std::vector<Tone> Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width, int height);
};

}  // namespace MaskMaker
