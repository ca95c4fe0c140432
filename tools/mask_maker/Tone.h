#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace MaskMaker {

// A colour with channels 0..1 in double precision, for painting.
struct Tone {
    double r = 0;
    double g = 0;
    double b = 0;

    // "#RRGGBB"; null for anything else.
    static std::optional<Tone> FromHtml(std::string_view text);

    Tone Mix(Tone other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    Tone Scaled(double k) const { return {r * k, g * k, b * k}; }
    // Relative luminance (Rec. 709 weights on the stored values).
    double Luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
    // Clamped and rounded to 8 bits, opaque.
    Engine::Color32 ToColor32() const;
};

}  // namespace MaskMaker
