/*
 * Runs the UI tween shortcuts on one image by stepping frames, and checks the values on the way,
 * at the end, after a kill and after the target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

class UITweensTest : public UIFixture {};

TEST_F(UITweensTest, ShortcutsReachTheirEndsAndStopWithTheirTarget) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("image", canvas->GetSceneObject(), {0, 0}, {100, 100}, Color::White());
    RectTransform& rect = image->GetRectTransform();
    auto* group = image->GetSceneObject()->AddComponent<CanvasGroup>();
    UITweens::AnchorPos(&rect, {200, -50}, 0.5f);
    UITweens::SizeDelta(&rect, {300, 40}, 0.5f);
    UITweens::Fade(image, 0.25f, 0.5f);
    UITweens::Fade(group, 0.0f, 0.5f);
    // The checks rely on 15 frames falling inside the half second and 45 lying past it. At 60
    // frames a second that is 0.25 s and 0.75 s.
    Step(15);
    EXPECT_GT(rect.GetAnchoredPosition().x, 0.0f);
    EXPECT_LT(rect.GetAnchoredPosition().x, 200.0f);
    Step(30);
    // Compared exactly: a finished tween has to land on its end value, not near it.
    EXPECT_EQ(rect.GetAnchoredPosition(), (Vector2{200, -50}));
    EXPECT_EQ(rect.GetSizeDelta(), (Vector2{300, 40}));
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);

    UITweens::AnchorPosY(&rect, 500, 1.0f);
    Step(10);
    // Exactly one tween is counted, so the finished AnchorPos and SizeDelta tweens on the same
    // rect are no longer registered.
    EXPECT_EQ(Tweens::Kill(&rect), 1);
    float stopped = rect.GetAnchoredPosition().y;
    Step(60);
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().y, stopped);

    // A target destroyed mid-tween is left alone.
    UITweens::ColorTo(image, Color::Red(), 1.0f);
    // From here on image, rect and group refer to destroyed objects and must not be read. The
    // frames that follow have no checks; the test passes if they run without a crash.
    Object::DestroyImmediate(image->GetSceneObject());
    Step(60);
}

}  // namespace
