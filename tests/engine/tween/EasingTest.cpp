#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace Engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EasingTest, StandardEasesAtKnownPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::Unset, 0.4f, 0.4f},
        {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.133975f},     {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << Easing::NameOf(c.ease) << " at " << c.t;
    }
}

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << Easing::NameOf(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << Easing::NameOf(ease);
    }
}

TEST(EasingTest, OvershootAndPeriodChangeTheCurve) {
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
    EXPECT_NE(Easing::Evaluate(Ease::OutElastic, 0.3f, 1.0f, 0.5f), Easing::Evaluate(Ease::OutElastic, 0.3f));
}

TEST(EasingTest, NamesRoundTripIgnoringCase) {
    EXPECT_EQ(Easing::FromName("OutCubic"), Ease::OutCubic);
    EXPECT_EQ(Easing::FromName("inoutsine"), Ease::InOutSine);
    EXPECT_EQ(Easing::FromName("LINEAR"), Ease::Linear);
    EXPECT_FALSE(Easing::FromName("OutCubicX").has_value());
    EXPECT_FALSE(Easing::FromName("").has_value());
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        EXPECT_EQ(Easing::FromName(Easing::NameOf(static_cast<Ease>(i))), static_cast<Ease>(i));
    }
}

TEST(AnimationCurveTest, HermiteSegmentsHeldFlatOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(3.0f), 4.0f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // Keys given out of order; the curve from the scale pass of a carousel: (0, 1) to (1, 0.5).
    AnimationCurve keyed({{1.0f, 0.5f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(keyed.GetKeys().front().time, 0.0f);
    EXPECT_NEAR(keyed.Evaluate(0.5f), 0.75f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace Engine
