#pragma once

#include <cstdint>
#include <vector>

#include "tools/mask_maker/Tone.h"

namespace MaskMaker {

// A table of flat-sawn planks: arched growth rings, fibre streaks and pores, seams between
// the planks and one butt joint in each. tones: earlywood (light) and latewood (dark).
class WoodPainter {
public:
    static std::vector<Tone> Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width, int height);
};

}  // namespace MaskMaker
