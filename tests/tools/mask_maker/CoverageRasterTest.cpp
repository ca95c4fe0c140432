/*
 * Checks that the raster gives each pixel the exact share of its area that lies inside a polygon.
 * Each test adds a polygon to a raster and reads the result of Resolve, comparing it with shares
 * worked out by hand, with the area of a triangle, or with a second polygon along the same edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/mask_maker/CoverageRaster.h"

namespace {

using MaskMaker::CoverageRaster;
using MaskMaker::CutPoint;

float At(const std::vector<float>& coverage, int width, int x, int y) {
    return coverage[y * width + x];
}

TEST(CoverageRasterTest, PixelsGetTheShareOfTheirAreaInside) {
    CoverageRaster raster(6, 4);
    // The rectangle spans x 1.25 to 4.75 and y 0.5 to 3. Column 1 is covered for 0.75 of its width
    // and row 0 for 0.5 of its height, so the corner pixel gets 0.75 * 0.5 = 0.375. Row 3 only
    // touches the edge and gets nothing.
    raster.AddPolygon({{1.25, 0.5}, {4.75, 0.5}, {4.75, 3}, {1.25, 3}});  // counter-clockwise
    std::vector<float> coverage = raster.Resolve();
    EXPECT_FLOAT_EQ(At(coverage, 6, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 1, 1), 0.75f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 2, 1), 1.0f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 4, 1), 0.75f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 2, 0), 0.5f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 1, 0), 0.375f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 2, 3), 0.0f);
    EXPECT_FLOAT_EQ(At(coverage, 6, 5, 2), 0.0f);

    CoverageRaster clockwise(6, 4);
    // The same corners the other way round: the direction must not change the coverage or its
    // sign.
    clockwise.AddPolygon({{1.25, 3}, {4.75, 3}, {4.75, 0.5}, {1.25, 0.5}});
    EXPECT_EQ(clockwise.Resolve(), coverage);
}

TEST(CoverageRasterTest, TheCoverageOfATriangleAddsUpToItsArea) {
    CoverageRaster raster(16, 16);
    raster.AddPolygon({{0.3, 0.7}, {15.1, 4.2}, {6.6, 15.9}});
    double sum = 0;
    for (float value : raster.Resolve()) {
        sum += value;
    }
    // Half the cross product of two sides: (14.8 * 15.2 - 6.3 * 3.5) / 2 = 101.455. The triangle
    // lies wholly inside the raster, so no area is cut off.
    double area = 0.5 * std::abs((15.1 - 0.3) * (15.9 - 0.7) - (6.6 - 0.3) * (4.2 - 0.7));
    EXPECT_NEAR(sum, area, 1e-4);
}

// Two polygons split a square along a wavy line: where they meet, their shares add up to one.
TEST(CoverageRasterTest, PolygonsSharingAnEdgeAddUpToFullCoverage) {
    std::vector<CutPoint> wave;
    for (int i = 0; i <= 40; ++i) {
        double y = 1 + i * 0.25;
        wave.push_back({5.5 + 2.3 * std::sin(i * 0.4), y});
    }
    std::vector<CutPoint> left{{1, 1}};
    left.insert(left.end(), wave.begin(), wave.end());
    left.push_back({1, 11});
    std::vector<CutPoint> right{{11, 1}, {11, 11}};
    // The wave is walked backwards here, so both polygons use the very same points and no gap can
    // open between them.
    right.insert(right.end(), wave.rbegin(), wave.rend());

    CoverageRaster first(12, 12);
    first.AddPolygon(left);
    CoverageRaster second(12, 12);
    second.AddPolygon(right);
    std::vector<float> a = first.Resolve();
    std::vector<float> b = second.Resolve();
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            bool inside = x >= 1 && x < 11 && y >= 1 && y < 11;
            EXPECT_NEAR(At(a, 12, x, y) + At(b, 12, x, y), inside ? 1.0f : 0.0f, 1e-5) << x << "," << y;
        }
    }
}

}  // namespace
