/*
 * Limits the drawn width of a surface to a widest aspect and centres the resulting column.
 */
#include "engine/platform/ScreenArea.h"

#include <cmath>

namespace Engine {

ScreenArea ScreenArea::Fit(Vector2Int surface, float widestAspect) {
    if (widestAspect <= 0.0f || surface.y <= 0) {
        return {0, surface};
    }
    const int widest = static_cast<int>(std::lround(static_cast<double>(surface.y) * widestAspect));
    if (surface.x <= widest) {
        return {0, surface};
    }
    // A 2000x800 surface at aspect 2 gives widest 1600 and left 200; an odd remainder leaves the
    // right bar one pixel wider.
    return {(surface.x - widest) / 2, {widest, surface.y}};
}

}  // namespace Engine
