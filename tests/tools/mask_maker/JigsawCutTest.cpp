/*
 * Checks the geometry of a jigsaw cut: single edges first, then the outlines of whole tiles. Edges
 * run between whole-number grid points, so lengths are fractions of a cell. An outline is made of
 * the traces of its four edges, and neighbours have to share theirs point for point, or gaps would
 * show between the pieces. The helpers at the top compare points and look for lines that cross
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/mask_maker/JigsawCut.h"

namespace {

using MaskMaker::CutPoint;
using MaskMaker::JigsawCut;
using MaskMaker::JigsawEdge;
using MaskMaker::SeededRandom;

// Exact on purpose: points on a shared edge must be equal to the last bit, not merely close.
bool Same(CutPoint a, CutPoint b) {
    return a.x == b.x && a.y == b.y;
}

// Positive when b lies to the left of the line from o to a, negative to the right, zero on it.
// With o (0,0), a (1,0) and b (0,1) it gives 1.
double Cross(CutPoint o, CutPoint a, CutPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The ends of each segment must lie on opposite sides of the other. Segments that merely touch or
// lie on one line give a zero product and do not count.
bool SegmentsCross(CutPoint a, CutPoint b, CutPoint c, CutPoint d) {
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

// Whether any two segments of the line that do not touch cross each other; a closed line also
// has the segment from its last point back to the first.
bool CrossesItself(const std::vector<CutPoint>& outline, bool closed) {
    std::size_t count = outline.size();
    std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        for (std::size_t j = i + 2; j < segments; ++j) {
            // In a closed line the last segment ends where the first begins, so that pair touches
            // without crossing. Direct neighbours are already left out by starting at i + 2.
            if ((j + 1) % count == i) {
                continue;
            }
            if (SegmentsCross(outline[i], outline[(i + 1) % count], outline[j], outline[(j + 1) % count])) {
                return true;
            }
        }
    }
    return false;
}

TEST(JigsawEdgeTest, KnobsStayInsideTheRoomLeftForThemAndNeverCrossThemselves) {
    SeededRandom random(7);
    for (int i = 0; i < 300; ++i) {
        JigsawEdge edge = JigsawEdge::Random(random);
        std::vector<CutPoint> line = edge.Trace({2, 3}, {3, 3});
        ASSERT_TRUE(Same(line.front(), {2, 3}));
        ASSERT_TRUE(Same(line.back(), {3, 3}));
        double highest = 0;
        double lowest = 0;
        for (CutPoint point : line) {
            highest = std::max(highest, point.y - 3);
            lowest = std::min(lowest, point.y - 3);
            ASSERT_GE(point.x, 2.0);
            ASSERT_LE(point.x, 3.0);
        }
        // The side's sign tells which way the knob points: for an edge traced left to right, a
        // positive side means upwards. The other direction may hold only the slight bend of the
        // shoulders.
        double reach = edge.GetSide() > 0 ? highest : -lowest;
        double back = edge.GetSide() > 0 ? -lowest : highest;
        EXPECT_LE(reach, JigsawEdge::kMaxReach + 1e-9);
        EXPECT_GE(reach, 0.2);
        EXPECT_LE(back, 0.05);  // the shoulders bend a little the other way
        EXPECT_FALSE(CrossesItself(line, false)) << "edge " << i;
    }
}

TEST(JigsawCutTest, BorderEdgesAreStraightAndInnerOnesAllHaveKnobs) {
    JigsawCut cut(6, 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(cut.HorizontalEdge(i, 0).IsStraight());
        EXPECT_TRUE(cut.HorizontalEdge(i, 6).IsStraight());
        EXPECT_TRUE(cut.VerticalEdge(0, i).IsStraight());
        EXPECT_TRUE(cut.VerticalEdge(6, i).IsStraight());
        for (int line = 1; line < 6; ++line) {
            EXPECT_FALSE(cut.HorizontalEdge(i, line).IsStraight());
            EXPECT_FALSE(cut.VerticalEdge(line, i).IsStraight());
        }
    }
    std::vector<CutPoint> corner = cut.TileOutline(0, 0);
    EXPECT_TRUE(Same(corner.front(), {0, 0}));
    EXPECT_TRUE(Same(corner[1], {1, 0}));  // the bottom edge is one straight line
    // The outline ends at the top left corner and does not repeat its first point; the closing
    // segment is implied.
    EXPECT_TRUE(Same(corner.back(), {0, 1}));
}

// Neighbours trace their common edge through the same points, in opposite directions.
TEST(JigsawCutTest, NeighboursShareTheirEdgePointForPoint) {
    JigsawCut cut(4, 99);
    auto contains = [](const std::vector<CutPoint>& outline, CutPoint point) {
        return std::any_of(outline.begin(), outline.end(), [&](CutPoint p) { return Same(p, point); });
    };
    std::vector<CutPoint> lower = cut.TileOutline(1, 1);
    std::vector<CutPoint> upper = cut.TileOutline(1, 2);
    std::vector<CutPoint> right = cut.TileOutline(2, 1);
    // The line y = 2 between x = 1 and x = 2 is the top of cell (1, 1) and the bottom of cell (1,
    // 2).
    for (CutPoint point : cut.HorizontalEdge(1, 2).Trace({1, 2}, {2, 2})) {
        EXPECT_TRUE(contains(lower, point) && contains(upper, point));
    }
    for (CutPoint point : cut.VerticalEdge(2, 1).Trace({2, 1}, {2, 2})) {
        EXPECT_TRUE(contains(lower, point) && contains(right, point));
    }
    EXPECT_FALSE(CrossesItself(lower, true));
}

TEST(JigsawCutTest, ASeedAlwaysMakesTheSameCutAndAnotherSeedAnotherOne) {
    // Tile (2, 2) is the middle of a five by five cut, so none of its edges is a straight border
    // that would look the same for any seed.
    auto outline = [](std::uint64_t seed) { return JigsawCut(5, seed).TileOutline(2, 2); };
    std::vector<CutPoint> first = outline(42);
    std::vector<CutPoint> again = outline(42);
    std::vector<CutPoint> other = outline(43);
    ASSERT_EQ(first.size(), again.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again.begin(), Same));
    // The sizes are compared first because std::equal reads as many points from the second outline
    // as the first one has.
    EXPECT_FALSE(first.size() == other.size() && std::equal(first.begin(), first.end(), other.begin(), Same));
}

}  // namespace
