/*
 * Converts painting colours from HTML notation and to 8-bit pixels.
 */
#include "tools/mask_maker/Tone.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MaskMaker {

std::optional<Tone> Tone::FromHtml(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused. "#FF8000" gives 1, 128 / 255 and 0.
    if (error != std::errc() || end != text.data() + 7) {
        return std::nullopt;
    }
    return Tone{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

Engine::Color32 Tone::ToColor32() const {
    auto channel = [](double v) {
        // Painting can push a channel above 1, and without the clamp 1.07 would become 273, which
        // does not fit 8 bits.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {channel(r), channel(g), channel(b), 255};
}

}  // namespace MaskMaker
