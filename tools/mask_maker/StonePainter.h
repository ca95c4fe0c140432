#pragma once

#include <cstdint>
#include <vector>

#include "tools/mask_maker/Tone.h"

namespace MaskMaker {

// Dark polished stone: cloudy mineral variation, fine layers, faint veins and grain.
// tones: the stone's colour and the colour of its veins.
class StonePainter {
public:
    static std::vector<Tone> Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width, int height);
};

}  // namespace MaskMaker
