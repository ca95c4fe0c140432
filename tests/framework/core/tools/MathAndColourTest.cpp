/*
 * Checks geometry, curve, sorting and colour helpers by comparing them with values worked out by
 * hand, then the cached waits and boxed event values. The calls are static and need no engine
 * fixture. Exact comparison is used where the result has no rounding, and a tolerance where
 * trigonometry or division by 255 comes in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/core/tools/ColorTools.h"
#include "framework/core/tools/MathUtil.h"
#include "framework/core/tools/StaticTool.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using KavoFramWork::ColorTools;
using KavoFramWork::MathUtil;

TEST(MathUtilTest, FloatAlmostEqualIsRelative) {
    EXPECT_TRUE(MathUtil::FloatAlmostEqual(1.0f, 1.0000001f));
    // The tolerance scales with the operands, so a tiny value is not almost equal to zero. At 1000
    // a gap of 0.01 is also too wide.
    EXPECT_FALSE(MathUtil::FloatAlmostEqual(0.0f, 0.000001f));
    EXPECT_TRUE(MathUtil::FloatAlmostEqual(0.0f, 0.0f));
    EXPECT_FALSE(MathUtil::FloatAlmostEqual(1000.0f, 1000.01f));
}

TEST(MathUtilTest, AnglesAndRotation) {
    // The angle is signed and positive when turning clockwise, so going from the x axis to the y
    // axis gives -90.
    EXPECT_FLOAT_EQ(MathUtil::VectorAngle({1, 0}, {0, 1}), -90.0f);
    EXPECT_FLOAT_EQ(MathUtil::VectorAngle({0, 1}, {1, 0}), 90.0f);
    EXPECT_EQ(MathUtil::VectorAngle({0, 0}, {1, 0}), 0.0f);
    EXPECT_NEAR(MathUtil::GetAngleByVector({1, 0}, {0, 1}), 90.0f, 1e-4f);
    // A zero vector has no direction and this function returns NaN for it, whereas VectorAngle
    // returns 0. Callers have to exclude that input.
    EXPECT_TRUE(std::isnan(MathUtil::GetAngleByVector({0, 0}, {0, 1})));
    // A positive angle turns clockwise, taking (1, 0) to (0, -1). The point's z of 5 is not
    // carried over.
    Vector3 rotated = MathUtil::Rotation({1, 0, 5}, {0, 0, 0}, 90.0f);
    EXPECT_NEAR(rotated.x, 0.0f, 1e-6f);
    EXPECT_NEAR(rotated.y, -1.0f, 1e-6f);
    EXPECT_EQ(rotated.z, 0.0f);
}

TEST(MathUtilTest, CircleAgainstRectangle) {
    Engine::Rect rect{0, 0, 2, 2};
    // The nearest corner is (2, 2). From (3.5, 3.5) it is about 2.12 away, beyond the radius of 1;
    // from (2.5, 2.5) it is about 0.71, so they touch.
    EXPECT_FALSE(MathUtil::CircleCollisionRect_2D({3.5f, 3.5f}, 1.0f, rect));
    EXPECT_TRUE(MathUtil::CircleCollisionRect_2D({2.5f, 2.5f}, 1.0f, rect));
    EXPECT_TRUE(MathUtil::CircleCollisionRect_2D({1.0f, 2.9f}, 1.0f, rect));
    EXPECT_FALSE(MathUtil::CircleCollisionRect_2D({1.0f, 3.1f}, 1.0f, rect));
}

TEST(MathUtilTest, SegmentsCrossOnlyStrictly) {
    EXPECT_TRUE(MathUtil::LineIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // Sharing the endpoint (1, 1) is not a crossing, and neither are parallel segments. In the
    // last case the extended lines meet near x = 1.67, past the end of the first segment.
    EXPECT_FALSE(MathUtil::LineIntersect({0, 0}, {1, 1}, {1, 1}, {2, 0}));
    EXPECT_FALSE(MathUtil::LineIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    EXPECT_FALSE(MathUtil::LineIntersect({0, 0}, {1, 1}, {2, 0}, {3, -5}));
}

TEST(MathUtilTest, BezierEndsAndWeights) {
    Vector3 p0{0, 0}, p1{1, 2}, p2{3, 2}, p3{4, 0};
    EXPECT_EQ(MathUtil::CalcBezierPoint(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(MathUtil::CalcBezierPoint(p0, p1, p2, p3, 1.0f), p3);
    // With every control point at (1, 1) the weights summing to 1 give (1, 1) for any t.
    Vector3 one{1, 1};
    for (float t : {0.1f, 0.5f, 0.9f, 1.7f}) {
        Vector3 point = MathUtil::CalcBezierPoint(one, one, one, one, t);
        EXPECT_NEAR(point.x, 1.0f, 1e-5f) << t;
    }
    // The quadratic weights at 0.5 are 0.25, 0.5 and 0.25, so x = 0.5 + 0.75 and y = 1 + 0.5.
    EXPECT_EQ(MathUtil::CalcBezierPoint(p0, p1, p2, 0.5f), Vector3(1.25f, 1.5f));
    // At the start the cubic's slope is 3 * (p1 - p0). With two points the slope is p3 - p0
    // whatever t is.
    EXPECT_EQ(MathUtil::CalcBezierPoint_Derivative(p0, p1, p2, p3, 0.0f), Vector3(3, 6));
    EXPECT_EQ(MathUtil::CalcBezierPoint_Derivative(p0, p3, 0.3f), p3 - p0);
}

TEST(MathUtilTest, QuickSortSortsTheRangeInPlace) {
    std::vector<int> values{3, 1, 2};
    MathUtil::QuickSort<int>(values, 0, 2, [](const int& a, const int& b) { return a - b; });
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    std::vector<int> partial{9, 5, 4, 3, 0};
    // Both bounds are inclusive: indices 1 to 3 are sorted, while the 9 and the 0 outside them
    // stay put.
    MathUtil::QuickSort<int>(partial, 1, 3, [](const int& a, const int& b) { return a - b; });
    EXPECT_EQ(partial, (std::vector<int>{9, 3, 4, 5, 0}));
}

TEST(ColorToolsTest, EncodesWithRoundingHalfToEven) {
    Engine::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
    // 0.5 * 255 = 127.5 rounds to the even 128, which is 80 in hex; truncating would give 7F.
    EXPECT_EQ(ColorTools::EncodeColor32(orange), "FF8000FF");
    EXPECT_EQ(ColorTools::EncodeColor24(orange), "FF8000");
    EXPECT_EQ(ColorTools::ColorToInt(orange), 0xFF8000FFu);
    // The top byte is dropped, leaving the low 24 bits.
    EXPECT_EQ(ColorTools::DecimalToHex24(0x12345678u), "345678");
}

TEST(ColorToolsTest, ParsesTextsAndIntegers) {
    struct Case {
        std::string text;
        Engine::Color expected;
    };
    // Six digits are too few for the 32-bit form and give white. An unreadable pair such as GG
    // makes just that channel 1, and the rest are still parsed.
    for (const Case& c : std::vector<Case>{
             {"FF8000", Engine::Color::White()},
             {"ff8000ff", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
             {"GG0000FF", {1.0f, 0.0f, 0.0f, 1.0f}},
         }) {
        Engine::Color parsed = ColorTools::ParseColor32(c.text);
        EXPECT_NEAR(parsed.r, c.expected.r, 1e-6f) << c.text;
        EXPECT_NEAR(parsed.g, c.expected.g, 1e-6f) << c.text;
        EXPECT_NEAR(parsed.b, c.expected.b, 1e-6f) << c.text;
        EXPECT_NEAR(parsed.a, c.expected.a, 1e-6f) << c.text;
    }
    Engine::Color blue = ColorTools::IntToColor(0x0000FF80u);
    EXPECT_EQ(blue.r, 0.0f);
    EXPECT_EQ(blue.b, 1.0f);
    EXPECT_NEAR(blue.a, 128.0f / 255.0f, 1e-6f);
    // The second argument is the offset of the first digit, here skipping "xx".
    EXPECT_NEAR(ColorTools::ParseColor24("xx00FF00", 2).g, 1.0f, 1e-6f);
    EXPECT_EQ(ColorTools::ParseColor24("FF"), Engine::Color::White());
}

TEST(StaticToolTest, OneSharedWaitPerDuration) {
    const Engine::WaitForSeconds& one = KavoFramWork::StaticTool::GetYieldInstruction(1.0f);
    // Comparing addresses shows that the same object is handed out again, not an equal copy.
    EXPECT_EQ(&KavoFramWork::StaticTool::GetYieldInstruction(1.0f), &one);
    const Engine::WaitForSeconds& half = KavoFramWork::StaticTool::GetYieldInstruction(0.5f);
    EXPECT_NE(&half, &one);
    EXPECT_EQ(half.seconds, 0.5f);
}

TEST(StaticToolTest, TranslateReadsTheBoxedValue) {
    KavoFramWork::TEventData boxed{std::any(true)};
    EXPECT_EQ(KavoFramWork::StaticTool::Translate<bool>(&boxed), true);
    // The stored type must match exactly: a boxed bool is not converted to int.
    EXPECT_EQ(KavoFramWork::StaticTool::Translate<int>(&boxed), std::nullopt);
    EXPECT_EQ(KavoFramWork::StaticTool::Translate<bool>(nullptr), std::nullopt);
}

}  // namespace
