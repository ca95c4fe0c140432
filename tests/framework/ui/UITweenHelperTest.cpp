/*
 * Plays tween recipes on a small scene until their completion arrives, then checks how long they
 * took and where positions, scales and alphas ended. Run is the usual path: it hands the recipe a
 * completion of its own, steps frames until that fires and returns the unscaled seconds, which
 * EXPECT_TOOK compares with the expected figure. Values are also read inside the completion,
 * because recipes differ in whether they restore the objects before or after calling back. Panel,
 * mask and icon are shared by the steps of a test, so a later step starts from what the earlier
 * one left unless the test resets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIAnimationHelper.h"
#include "framework/ui/UITweenHelper.h"
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using Engine::Ease;
using Engine::Vector2;
using Engine::Vector3;
using Callback = std::function<void()>;

// One frame at 60 per second, so Step(12) stands for 0.2 s in the tests below.
constexpr float kFrame = 1.0f / 60.0f;

// A canvas with a 400 x 300 panel (with a canvas group) in the middle, a full-screen mask at alpha
// 0.8 and a 100 x 100 icon; no window manager, so slides use the 1080 x 1920 screen.
class UITweenHelperTest : public WindowTestSupport::WindowFixture {
protected:
    UITweenHelperTest() {
        Engine::Canvas* canvas = MakeCanvas();
        mask =
            MakeImage("mask", canvas->GetSceneObject(), {0, 0}, {1080, 1920}, Engine::Color{0, 0, 0, 0.8f});
        panelRect = MakeRect("panel", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 0}, {400, 300});
        panel = panelRect->GetSceneObject();
        group = panel->AddComponent<Engine::CanvasGroup>();
        icon = MakeImage("icon", canvas->GetSceneObject(), {0, 0}, {100, 100}, Engine::Color::White());
        iconRect = &icon->GetRectTransform();
    }

    // Steps until the recipe calls back; the seconds of unscaled time it took (-1 when it never did).
    float Run(const std::function<void(Callback)>& start, const Callback& atCallback = {}) {
        bool done = false;
        float begin = Engine::Time::UnscaledTime();
        float took = -1.0f;
        // The completion may fire inside start itself; done is then already true, no frame is
        // stepped and the result is about 0.
        start([&] {
            done = true;
            took = Engine::Time::UnscaledTime() - begin;
            // Runs inside the completion, so it sees the values before the recipe does anything
            // that follows its callback.
            if (atCallback) {
                atCallback();
            }
        });
        // Gives up after 240 frames, or 4 s, so a recipe that never completes returns -1 and fails
        // the time check instead of hanging the test.
        for (int frame = 0; frame < 240 && !done; ++frame) {
            Step();
        }
        return took;
    }

    // Anchored and local position agree for this panel, as its anchors and pivot are in the middle
    // of the canvas: both are 0 at the centre.
    float Y() const { return panelRect->GetAnchoredPosition().y; }
    float X() const { return panel->GetTransform()->GetLocalPosition().x; }

    Engine::Image* mask = nullptr;
    Engine::RectTransform* panelRect = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* icon = nullptr;
    Engine::RectTransform* iconRect = nullptr;
};

// Completions are noticed at whole frames, so the tolerance is a frame and a half, 0.025 s. As a
// macro it reports failures at the test's own line and lets a message be appended with <<.
#define EXPECT_TOOK(took, seconds) EXPECT_NEAR(took, seconds, 1.5f * kFrame)

// The popups fade and pop on unscaled time; the closing ones put the values back before their
// completion.
TEST_F(UITweenHelperTest, Popups) {
    // With scaled time stopped, a tween running on it would never advance and Run would return -1.
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopupOpen(group, mask, done); }), 0.5f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);

    // The group has just faded out, yet at the callback its alpha is 1 and the mask's 0.8 again,
    // so the same objects can be opened once more without a reset.
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopupClose(group, mask, done); },
                    [&] {
                        EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
                        EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);
                    }),
                0.5f);

    // Records the peak of the pop: the scale overshoots to 1.1 before settling at 1. The 40 frames
    // are about 0.67 s, longer than the 0.5 s recipe, and the completion may be null.
    float largest = 0.0f;
    UITweenHelper::PopupOpen2(panel, mask, nullptr);
    for (int i = 0; i < 40; ++i) {
        Step();
        largest = std::max(largest, panel->GetTransform()->GetLocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_EQ(panel->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);

    // This closing recipe also deactivates the panel, and does so before its callback.
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopupClose2(panel, mask, done); },
                    [&] {
                        EXPECT_FALSE(panel->GetActiveSelf());
                        EXPECT_EQ(panel->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
                        EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);
                    }),
                0.5f);
    // The panel is inactive here, so the opening recipe has to activate it itself.
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopupOpen2(panel, mask, done); }), 0.5f);
    EXPECT_TRUE(panel->GetActiveSelf());
}

// The slides move by the canvas size; the exit slides call back at the far end and then return to
// the centre.
TEST_F(UITweenHelperTest, ScreenSlides) {
    struct Case {
        std::string name;
        std::function<void(Callback)> start;
        float seconds;
        // The panel's x or y when the completion fires: 0 for the entering slides, a full screen
        // width or height away for the leaving ones.
        float atCallback;
        bool horizontal;
    };
    // The two recipes that also take a mask last 0.5 s, the others 0.3 s. Right is +1080 in x,
    // left -1080 and down -1920 in y. The panel is back at the centre after each one, so the cases
    // do not depend on their order.
    const Case cases[] = {
        {"RightToCenter", [&](Callback d) { UITweenHelper::ScreenRightToCenter(panel, mask, d); }, 0.5f, 0,
         true},
        {"CenterToRight", [&](Callback d) { UITweenHelper::ScreenCenterToRight(panel, mask, d); }, 0.5f, 1080,
         true},
        {"LeftToCenter", [&](Callback d) { UITweenHelper::ScreenLeftToCenter(panel, d); }, 0.3f, 0, true},
        {"CenterToLeft", [&](Callback d) { UITweenHelper::ScreenCenterToLeft(panel, d); }, 0.3f, -1080, true},
        {"BottomToCenter", [&](Callback d) { UITweenHelper::ScreenBottomToCenter(panel, d); }, 0.3f, 0,
         false},
        {"CenterToBottom", [&](Callback d) { UITweenHelper::ScreenCenterToBottom(panel, d); }, 0.3f, -1920,
         false},
    };
    for (const Case& c : cases) {
        // A value that no slide reaches, so a callback that never ran cannot pass for a position
        // of 0.
        float seen = 12345.0f;
        const float took = Run(c.start, [&] {
            Vector3 at = panel->GetTransform()->GetLocalPosition();
            seen = c.horizontal ? at.x : at.y;
        });
        EXPECT_TOOK(took, c.seconds) << c.name;
        EXPECT_NEAR(seen, c.atCallback, 0.01f) << c.name;
        // Read without another Step: an exit slide that called back at the far end must be at the
        // centre again by the end of that same frame.
        EXPECT_NEAR(X(), 0.0f, 0.01f) << c.name;
        EXPECT_NEAR(panel->GetTransform()->GetLocalPosition().y, 0.0f, 0.01f) << c.name;
        EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f) << c.name;
    }
}

// The pop view rises by its height to its own y (or to 0, with the mask at 0.8) and sinks back.
TEST_F(UITweenHelperTest, PopViews) {
    // Neither 50 nor 0.3 is a value the recipe would choose itself, so the last argument's effect
    // shows: true returns to them, false goes to 0 and 0.8.
    panelRect->SetAnchoredPosition({0, 50});
    mask->SetAlpha(0.3f);
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopViewMoveUp(panelRect, mask, done, true); }), 0.5f);
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.3f);
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopViewMoveUp(panelRect, mask, done, false); }),
                0.5f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);

    bool halfway = false;
    // After 12 frames, half of the 0.4 s, the panel is between its start at 0 and 300 below, its
    // own height. After 20 more it is back at 0, which shows that the restoring does not need a
    // completion.
    UITweenHelper::PopViewMoveDown(panelRect, mask, nullptr);
    Step(12);
    halfway = Y() < -1.0f && Y() > -300.0f;
    EXPECT_TRUE(halfway) << Y();
    Step(20);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);
    // Unlike the exit slides, this recipe puts the panel back before it calls, so y is already 0
    // in the callback.
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::PopViewMoveDown(panelRect, mask, done); },
                    [&] { EXPECT_FLOAT_EQ(Y(), 0.0f); }),
                0.4f);
}

// A fly path ends on the target at 0.8 of its scale and 0.6 alpha; it is straight when the target
// is less than 1 unit away horizontally and a parabola through both ends otherwise.
TEST_F(UITweenHelperTest, FlyPaths) {
    iconRect->SetAnchoredPosition({0, 0});
    bool onParabola = true;
    bool landed = false;
    const float begin = Engine::Time::UnscaledTime();
    float took = -1.0f;
    UITweenHelper::DoAnchorPathToTargetPos(iconRect, {300, 200}, Ease::Linear, [&] {
        landed = true;
        took = Engine::Time::UnscaledTime() - begin;
    });
    for (int i = 0; i < 120 && !landed; ++i) {
        Step();
        Vector2 at = iconRect->GetAnchoredPosition();
        // The curve has its lowest point at the start, here the origin, and passes through the
        // target: y = 200 / 300² * x², so at x = 150 the icon should be at y = 50.
        onParabola = onParabola && std::abs(at.y - 200.0f / (300.0f * 300.0f) * at.x * at.x) < 0.5f;
    }
    EXPECT_TOOK(took, 1.1f);
    EXPECT_TRUE(onParabola);
    EXPECT_EQ(iconRect->GetAnchoredPosition(), (Vector2{300, 200}));
    EXPECT_NEAR(iconRect->GetLocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(icon->GetAlpha(), 0.6f, 1e-4f);

    // Less than 1 unit across: half way through a linear move the icon is half way up.
    iconRect->SetLocalScale({1, 1, 1});
    iconRect->SetAnchoredPosition({0, 0});
    UITweenHelper::DoAnchorPathToTargetPos(iconRect, {0.5f, 400}, Ease::Linear, 0.1f, 0.5f, nullptr);
    // 33 frames are 0.55 s; the 30 after them bring the total to 1.05 s, by when the icon must
    // stand exactly on the target.
    Step(33);
    EXPECT_NEAR(iconRect->GetAnchoredPosition().y, 200.0f, 15.0f);
    Step(30);
    EXPECT_EQ(iconRect->GetAnchoredPosition(), (Vector2{0.5f, 400}));

    // A flight ends at 0.8 of the scale it began with, so without this reset the next would end at
    // 0.64.
    iconRect->SetLocalScale({1, 1, 1});
    // The target lies to the left and below, and the icon also shrinks from 100 x 100 to the size
    // passed in. The whole recipe takes 0.1 s more than the 0.6 given.
    EXPECT_TOOK(Run([&](Callback done) {
                    UITweenHelper::DoAnchorPathToTargetPos2(iconRect, {-200, -100}, {50, 50}, Ease::OutQuad,
                                                            0.6f, done);
                }),
                0.7f);
    EXPECT_EQ(iconRect->GetAnchoredPosition(), (Vector2{-200, -100}));
    EXPECT_EQ(iconRect->GetSizeDelta(), (Vector2{50, 50}));
    EXPECT_NEAR(iconRect->GetLocalScale().x, 0.8f, 1e-4f);

    // Both local-position variants must take the same time and end in the same state, so they
    // share one set of checks.
    for (int side = 0; side < 2; ++side) {
        iconRect->SetLocalScale({1, 1, 1});
        iconRect->SetLocalPosition({0, 0, 0});
        auto start = [&, side](Callback done) {
            if (side == 0) {
                UITweenHelper::DoLocalPathToTargetPos1(icon->GetSceneObject(), {300, 200, 0}, Ease::Linear,
                                                       done);
            } else {
                UITweenHelper::DoLocalPathToTargetPos2(icon->GetSceneObject(), {300, 200, 0}, Ease::Linear,
                                                       done);
            }
        };
        EXPECT_TOOK(Run(start), 1.0f) << side;
        Vector3 at = iconRect->GetLocalPosition();
        EXPECT_NEAR(at.x, 300.0f, 0.01f) << side;
        EXPECT_NEAR(at.y, 200.0f, 0.01f) << side;
        EXPECT_NEAR(iconRect->GetLocalScale().x, 0.8f, 1e-4f) << side;
    }

    // The scale goes towards 1.5 and comes back, so the panel is at 1 again when the completion
    // has run.
    EXPECT_TOOK(Run([&](Callback done) { UITweenHelper::DoScaleEffect(panel, 1.5f, done); }), 0.4f);
    EXPECT_EQ(panel->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
}

// The bottom sheet rises from below with the group fading in and the close icon turning to 0, and
// sinks back; the mask's alpha comes back after the completion.
TEST_F(UITweenHelperTest, BottomSheet) {
    EXPECT_TOOK(Run([&](Callback done) {
                    UIAnimationHelper::DoAni_WindowRunUp(iconRect, group, mask, panelRect, 0.0f, done);
                }),
                0.5f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);
    EXPECT_NEAR(iconRect->GetLocalEulerAngles().z, 0.0f, 0.01f);

    // Starts at a value that no alpha has, so a missing callback cannot be taken for a faded mask.
    float maskAtCallback = -1.0f;
    EXPECT_TOOK(Run(
                    [&](Callback done) {
                        UIAnimationHelper::DoAni_WindowRunDown(iconRect, group, mask, panelRect, 100.0f,
                                                               done);
                    },
                    [&] { maskAtCallback = mask->GetAlpha(); }),
                0.45f);
    // The sheet ends its own height below the y passed in: 100 - 300 = -200.
    EXPECT_FLOAT_EQ(Y(), -200.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    // Here the order is the reverse of the popups: the mask is still clear in the callback and
    // gets its 0.8 back afterwards, so a completion that hides the window does it before the mask
    // would reappear.
    EXPECT_NEAR(maskAtCallback, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);
    // 180 and -180 are the same turn and either may be read back, so the sign is dropped.
    EXPECT_NEAR(std::abs(iconRect->GetLocalEulerAngles().z), 180.0f, 0.01f);

    // The shorter form takes just the mask and the sheet, and starts from the -200 where the sheet
    // was left.
    EXPECT_TOOK(Run([&](Callback done) { UIAnimationHelper::DoAni_WindowRunUp(mask, panelRect, done); }),
                0.2f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.8f);
}

// Missing arguments: the completion still comes (at once), and the sheet's refusal is logged.
TEST_F(UITweenHelperTest, MissingArgumentsStillComplete) {
    TestSupport::LogCapture log;
    int done = 0;
    UIAnimationHelper::DoAni_WindowRunUp(iconRect, group, nullptr, panelRect, 0.0f, [&] { ++done; });
    // The flags tell which arguments were present, the mask first and the sheet second. The icon
    // and the group are not among them: both are null in the next call and its one False is the
    // sheet's.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DoAni_WindowRunUp 参数错误 False True True"));
    UIAnimationHelper::DoAni_WindowRunDown(nullptr, nullptr, mask, nullptr, 0.0f, [&] { ++done; });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DoAni_WindowRunDown 参数错误 True False True"));
    // Logs under the name DoAni_WindowRunUp, with two flags; it takes no completion and so adds
    // nothing to the count.
    UIAnimationHelper::Ani_WindowRunUp_OnlyReset(nullptr, panelRect);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DoAni_WindowRunUp 参数错误 False True"));
    UITweenHelper::PopupOpen(nullptr, [&] { ++done; });
    UITweenHelper::ScreenCenterToRight(nullptr, mask, [&] { ++done; });
    UITweenHelper::PopViewMoveUp(
        nullptr, mask, [&] { ++done; }, true);
    UITweenHelper::DoScaleEffect(nullptr, 2.0f, [&] { ++done; });
    // Two sheet calls and four tween calls, counted with no Step in between, so each completion
    // ran inside its own call.
    EXPECT_EQ(done, 6);
    // A missing mask only skips the mask's steps.
    EXPECT_TOOK(Run([&](Callback d) { UITweenHelper::PopupOpen(group, d); }), 0.5f);
}

}  // namespace
