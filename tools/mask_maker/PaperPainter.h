#pragma once

#include <cstdint>
#include <vector>

#include "tools/mask_maker/Tone.h"

namespace MaskMaker {

// Soft cotton paper: a faint cloudy formation, a fine embossed tooth, and loose fibres.
// tones: the paper's colour and the colour of its shadows and fibres.
class PaperPainter {
public:
    static std::vector<Tone> Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width, int height);
};

}  // namespace MaskMaker
