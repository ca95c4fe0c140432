#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// The part of a window (or headless surface) the game draws on: the whole surface, or, when the
// surface is wider than the widest aspect allowed, a centred column of that aspect with black
// bars at both sides. Pixels; left is the width of the left bar.
struct ScreenArea {
    int left = 0;
    Vector2Int size;

    // The area of a surface for the widest width / height (0 or less: any).
    static ScreenArea Fit(Vector2Int surface, float widestAspect);
    bool operator==(const ScreenArea&) const = default;
};

}  // namespace Engine
