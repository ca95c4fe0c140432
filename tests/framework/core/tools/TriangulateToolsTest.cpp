/*
 * Checks polygon triangulation in two ways: exact index lists for simple shapes, and geometric
 * properties for a concave one. The table feeds a parameterized test whose case names become the
 * test names. The signed area helper ties the checks together, since its sign tells the winding
 * and its sum tells the coverage.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework/core/tools/TriangulateTools.h"

namespace {

using Engine::Vector2;
using Game::TriangulateTools;

struct TriangulationCase {
    const char* name;
    std::vector<Vector2> points;
    std::vector<int> indices;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const TriangulationCase& c, std::ostream* os) {
    *os << c.name;
}

class TriangulationVectors : public ::testing::TestWithParam<TriangulationCase> {};

TEST_P(TriangulationVectors, GiveTheKnownIndices) {
    EXPECT_EQ(TriangulateTools::Triangulate2D(GetParam().points), GetParam().indices);
}

// Triangles come out clockwise whichever way the outline runs, so the two squares give different
// index orders. Fewer than three points, or points on one line, give no indices. The names must be
// unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Polygons, TriangulationVectors,
    ::testing::Values(
        TriangulationCase{"SquareCounterClockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        TriangulationCase{"SquareClockwise", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        TriangulationCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
        TriangulationCase{"TwoPoints", {{0, 0}, {1, 0}}, {}}, TriangulationCase{"Empty", {}, {}},
        TriangulationCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}}, {}}),
    [](const ::testing::TestParamInfo<TriangulationCase>& info) { return std::string(info.param.name); });

// The result is negative for clockwise corners and positive for counterclockwise ones.
float SignedArea(const std::vector<Vector2>& points, int a, int b, int c) {
    std::vector<Vector2> triangle{points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                                  points[static_cast<std::size_t>(c)]};
    return TriangulateTools::Area(triangle);
}

// A concave arrow with a notch: every corner is used, n - 2 triangles, all clockwise and together
// covering the polygon's area exactly.
TEST(TriangulationTest, AConcavePolygonIsCutIntoClockwiseTrianglesThatCoverIt) {
    const std::vector<Vector2> arrow{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    std::vector<int> indices = {7, 7, 7};  // a filled list is emptied first
    TriangulateTools::Triangulate2D(arrow, indices);
    // Five points give 3 triangles of 3 indices. This has to be an assertion that stops the test,
    // because the loop reads indices in threes.
    ASSERT_EQ(indices.size(), 9u);
    float covered = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        float area = SignedArea(arrow, indices[i], indices[i + 1], indices[i + 2]);
        EXPECT_LT(area, 0.0f) << "triangle " << i / 3;
        // Clockwise areas are negative, so subtracting adds up their size. The total is the 4 x 4
        // square less the notch of 4, which is 12.
        covered -= area;
    }
    EXPECT_FLOAT_EQ(covered, TriangulateTools::Area(arrow));
    EXPECT_FLOAT_EQ(TriangulateTools::Area(arrow), 12.0f);
}

TEST(TriangulationTest, PointsOnAnEdgeCountAsInside) {
    EXPECT_TRUE(TriangulateTools::InsideTriangle({0, 0}, {1, 0}, {0, 1}, {0.5f, 0}));
    EXPECT_TRUE(TriangulateTools::InsideTriangle({0, 0}, {1, 0}, {0, 1}, {0.25f, 0.25f}));
    // The slanted edge is x + y = 1, and (1, 1) sums to 2, so it lies outside.
    EXPECT_FALSE(TriangulateTools::InsideTriangle({0, 0}, {1, 0}, {0, 1}, {1, 1}));
}

}  // namespace
