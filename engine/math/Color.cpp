/*
 * Blends colours and converts float channels to bytes, clamping first so that values outside 0..1
 * cannot wrap.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return from + (to - from) * t;
}

Color32 Color32::FromColor(const Color& color) {
    auto channel = [](float value) {
        // Rounds to nearest: 0.5 gives 127.5, stored as 128.
        return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace Engine
