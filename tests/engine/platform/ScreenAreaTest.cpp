#include <gtest/gtest.h>

#include "engine/platform/ScreenArea.h"

namespace {

using Engine::ScreenArea;
using Engine::Vector2Int;

// The screen of a surface: the whole of it up to the widest shape, else a centred column of that
// shape, the odd pixel of the bars on the right.
TEST(ScreenAreaTest, AWideSurfaceGetsACentredColumnOfTheWidestShape) {
    struct Case {
        Vector2Int surface;
        float widest;
        ScreenArea area;
    };
    const Case cases[] = {
        {{1600, 1000}, 0.0f, {0, {1600, 1000}}},   // no limit
        {{648, 1152}, 0.8f, {0, {648, 1152}}},     // a phone's shape
        {{768, 960}, 0.8f, {0, {768, 960}}},       // exactly the tablet's
        {{1600, 1000}, 0.8f, {400, {800, 1000}}},  // wider than tall
        {{1001, 1000}, 0.8f, {100, {800, 1000}}},
        {{1000, 999}, 0.8f, {100, {799, 999}}},  // 799.2 rounds down
        {{100, 0}, 0.8f, {0, {100, 0}}},         // no height to measure by
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenArea::Fit(c.surface, c.widest), c.area)
            << c.surface.x << " x " << c.surface.y << " at " << c.widest;
    }
}

}  // namespace
