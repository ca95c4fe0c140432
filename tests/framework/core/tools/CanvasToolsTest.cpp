/*
 * Checks the conversions between screen pixels, canvas units, view fractions and world positions,
 * along with the layout, scrolling and text width helpers built on the same canvas. The fixture
 * builds a canvas with a UI camera and a separate game camera, then registers the canvas so that
 * the static helpers can find it. Expected values are worked out from the screen size, mostly on
 * several screens, so that a helper mixing up pixels and canvas units fails on at least one. Tests
 * that loop over screens restart the engine before building each UI.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "tests/support/EngineFixture.h"

namespace KavoFramWork {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Absolute tolerance for both macros, whether the value is in pixels, canvas units or world units.
// Ratios and camera sizes are checked more tightly where they occur.
constexpr float kTolerance = 1e-2f;

// The argument is evaluated once into a local, and the do/while makes the macro a single
// statement. An expected value that mentions a variable called value would pick up that local
// instead.
#define EXPECT_V2_NEAR(actual, ex, ey)          \
    do {                                        \
        Vector2 value = (actual);               \
        EXPECT_NEAR(value.x, (ex), kTolerance); \
        EXPECT_NEAR(value.y, (ey), kTolerance); \
    } while (false)

#define EXPECT_V3_NEAR(actual, ex, ey, ez)      \
    do {                                        \
        Vector3 value = (actual);               \
        EXPECT_NEAR(value.x, (ex), kTolerance); \
        EXPECT_NEAR(value.y, (ey), kTolerance); \
        EXPECT_NEAR(value.z, (ez), kTolerance); \
    } while (false)

// A UI root the way the UI manager builds it: a screen-space camera canvas 100 units in front of
// a UI camera of size 5 at the origin, scaled to a 1080 x 1920 reference by height; and a game
// camera of size 5 at (0, 0, -10). With the height matched a world unit of either camera is 192
// canvas units on every screen, and the scale factor is the screen height / 1920.
class CanvasTools : public TestSupport::EngineFixture {
protected:
    // Sets the window size first, since the canvas scale comes from the screen height. Any objects
    // from an earlier call must be gone, so callers that loop use Restart before it.
    void MakeUI(int width, int height, bool registerIt = true) {
        GetPlatform().SetWindowSize(width, height);
        auto* cameraObject = Engine::SceneObject::Create("UICamera");
        m_UICamera = cameraObject->AddComponent<Engine::Camera>();
        m_UICamera->SetDepth(1.0f);
        auto* root = Engine::SceneObject::CreateWith<RectTransform>("UI Root");
        m_Canvas = root->AddComponent<Engine::Canvas>();
        m_Canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        m_Canvas->SetWorldCamera(m_UICamera);
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        // A match of 1 scales by height alone: a 1080 pixel high screen gives 1080 / 1920 = 0.5625
        // whatever its width.
        scaler->SetMatchWidthOrHeight(1.0f);
        auto* gameObject = Engine::SceneObject::Create("Board Camera");
        gameObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        m_GameCamera = gameObject->AddComponent<Engine::Camera>();
        if (registerIt) {
            CanvasMetrics::Register(m_Canvas, m_UICamera);
        }
        // Places the canvas at once, after its cameras and scaler are set, so the conversions can
        // be checked without stepping a frame.
        m_Canvas->UpdatePlacement();
    }
    RectTransform& CanvasRect() { return m_Canvas->GetRectTransform(); }
    RectTransform& AddRect(const char* name, RectTransform& parent, Vector2 size) {
        auto* object = Engine::SceneObject::CreateWith<RectTransform>(name, parent.GetSceneObject());
        auto& rect = static_cast<RectTransform&>(*object->GetTransform());
        rect.SetSizeDelta(size);
        return rect;
    }

    Engine::Camera* m_UICamera = nullptr;
    Engine::Camera* m_GameCamera = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
};

struct Screen {
    int width, height;
};
// The canvas is 1080, 1536 and 3413.33 units wide on these screens. The first two have a scale
// factor of 1, so the landscape one, at 0.5625, is what tells pixels from canvas units.
const std::vector<Screen> kScreens{{1080, 1920}, {1536, 1920}, {1920, 1080}};

// With nothing registered the helpers must still return something harmless: sizes and lengths are
// zero, several point conversions hand their input back, and the length ratio is 1 rather than 0.
// Conversions that need a UI camera to reach UI world space give the zero vector.
TEST_F(CanvasTools, NeutralValuesWithoutAUIManager) {
    GetPlatform().SetWindowSize(1080, 1920);
    auto* object = Engine::SceneObject::CreateWith<RectTransform>("rect");
    auto& rect = static_cast<RectTransform&>(*object->GetTransform());
    EXPECT_EQ(StaticTool::GetCanvasSize(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(StaticTool::GetDesignCanvasSize(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(StaticTool::GetCanvasScaleRatioX(), 0.0f);
    EXPECT_EQ(StaticTool::ScreenLengthToCanvasLength(10.0f), 0.0f);
    EXPECT_EQ(GameUtil::GetUICamera(), nullptr);
    EXPECT_EQ(StaticTool::ScreenToCanvas({3.0f, 4.0f}, nullptr), Vector2(3.0f, 4.0f));
    EXPECT_EQ(StaticTool::ViewToWorld({0.25f, 0.5f}), Vector2(0.25f, 0.5f));
    EXPECT_EQ(StaticTool::ScreenToWorld(Vector2{3.0f, 4.0f}), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(StaticTool::UIWorldPos_To_UICanvasLocalPos({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(StaticTool::UICanvasLocalPos_To_UIWorldPos({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(StaticTool::GetUICanvasLengthToWorldLengthRatio(), 1.0f);
    EXPECT_EQ(GameUtil::TransformScreenPos_To_UIWorldPos({3.0f, 4.0f}), Vector3(0, 0, 0));
    EXPECT_EQ(GameUtil::TransformUIWorldPos_To_ScreenPos({3, 4, 5}), Vector2(3.0f, 4.0f));
    EXPECT_EQ(GameUtil::TransformWorldPos_To_UIWorldPos({3, 4, 5}, nullptr), Vector3(0, 0, 0));
    EXPECT_FALSE(StaticTool::IsRectTransformInView(rect));
    EXPECT_FALSE(StaticTool::IsRectTransformHavePointOutOfView(rect));
    EXPECT_EQ(GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(rect), 0.0f);
    EXPECT_FALSE(StaticTool::IsPointInUI({540.0f, 960.0f}));
    // The UI manager's own sizes fall back to the screen.
    EXPECT_EQ(GameUtil::GetUICanvasSize(), Vector2(1080.0f, 1920.0f));
    EXPECT_EQ(GameUtil::GetUICanvasDesignResolution(), Vector2(1080.0f, 1920.0f));
}

TEST_F(CanvasTools, ARegistrationEndsWithItsRunAndItsObjects) {
    MakeUI(1080, 1920);
    EXPECT_EQ(StaticTool::GetCanvasSize(), Vector2(1080.0f, 1920.0f));
    // Immediate destruction lets the next line see the loss without a frame. The canvas size drops
    // to zero because it needs the live canvas, while the design size outlives the object until
    // the restart.
    Engine::Object::DestroyImmediate(m_Canvas->GetSceneObject());
    EXPECT_EQ(StaticTool::GetCanvasSize(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(StaticTool::GetDesignCanvasSize(), Vector2(1080.0f, 1920.0f));
    Restart();
    EXPECT_FALSE(CanvasMetrics::HasUIManager());
    EXPECT_EQ(StaticTool::GetDesignCanvasSize(), Vector2(0.0f, 0.0f));
}

TEST_F(CanvasTools, SizesAndRatiosOnThreeScreens) {
    struct Case {
        Screen screen;
        Vector2 canvas;
    };
    // The landscape canvas is 1920 / 0.5625 = 3413.33 units wide, so its ratio to the design width
    // is about 3.16, and 10 pixels become 17.78 canvas units.
    for (const Case& c : std::vector<Case>{{{1080, 1920}, {1080.0f, 1920.0f}},
                                           {{1536, 1920}, {1536.0f, 1920.0f}},
                                           {{1920, 1080}, {1920.0f * 1920.0f / 1080.0f, 1920.0f}}}) {
        Restart();
        MakeUI(c.screen.width, c.screen.height);
        float factor = c.screen.height / 1920.0f;
        EXPECT_V2_NEAR(StaticTool::GetCanvasSize(), c.canvas.x, c.canvas.y);
        EXPECT_V2_NEAR(GameUtil::GetUICanvasSize(), c.canvas.x, c.canvas.y);
        EXPECT_EQ(StaticTool::GetDesignCanvasSize(), Vector2(1080.0f, 1920.0f));
        EXPECT_NEAR(StaticTool::GetCanvasScaleRatioX(), c.canvas.x / 1080.0f, 1e-4f);
        EXPECT_NEAR(StaticTool::ScreenLengthToCanvasLength(10.0f), 10.0f / factor, 1e-3f);
        EXPECT_EQ(GameUtil::GetUICamera(), m_UICamera);
    }
}

TEST_F(CanvasTools, PointsThroughTheUICameraAndTheGameCamera) {
    for (const Screen& s : kScreens) {
        Restart();
        MakeUI(s.width, s.height);
        float w = static_cast<float>(s.width);
        float h = static_cast<float>(s.height);
        float factor = h / 1920.0f;
        // The world point (1, 2) of either camera is h / 10 and 2h / 10 pixels off the centre.
        Vector2 screenOfOneTwo{w / 2 + h / 10, h / 2 + h / 5};

        // The result is measured from the canvas centre, so a point in the lower right quarter has
        // a negative y. On the landscape screen it is (480 / 0.5625, -270 / 0.5625) = (853.33,
        // -480).
        EXPECT_V2_NEAR(StaticTool::ScreenToCanvas({w * 0.75f, h * 0.25f}, m_UICamera), w / 4 / factor,
                       -h / 4 / factor);
        EXPECT_V2_NEAR(StaticTool::WorldToCanvas(*m_GameCamera, {1.0f, 2.0f, 0.0f}), 192.0f, 384.0f);
        EXPECT_V2_NEAR(StaticTool::WorldToScreen(*m_GameCamera, {1.0f, 2.0f, 0.0f}), screenOfOneTwo.x,
                       screenOfOneTwo.y);
        // View positions run from 0 to 1 with the centre at 0.5. The y part is 0.5 + 384 / 1920 =
        // 0.7 on every screen, while the x part depends on the aspect.
        EXPECT_V2_NEAR(StaticTool::CanvasToViewPos({192.0f, 384.0f}), 0.5f + 192.0f * factor / w, 0.7f);
        EXPECT_V3_NEAR(StaticTool::CanvasToWorld({192.0f, 384.0f}), 1.0f, 2.0f, 0.0f);
        // The top right corner of the view is half the view's extent from the centre: 5 units up
        // and 5 * w / h across, which is 2.8125 on the first screen.
        EXPECT_V2_NEAR(StaticTool::ViewToWorld({1.0f, 1.0f}), 5.0f * w / h, 5.0f);
        EXPECT_V3_NEAR(StaticTool::ScreenToWorld(screenOfOneTwo), 1.0f, 2.0f, 0.0f);
        EXPECT_V2_NEAR(StaticTool::ScreenToLocalPos(CanvasRect(), screenOfOneTwo, m_UICamera), 192.0f,
                       384.0f);

        // The canvas sits 100 units in front of the UI camera at 10 / 1920 world units a unit.
        EXPECT_V3_NEAR(StaticTool::UIWorldPos_To_UICanvasLocalPos({1.0f, 2.0f, 100.0f}), 192.0f, 384.0f,
                       0.0f);
        EXPECT_V3_NEAR(StaticTool::UICanvasLocalPos_To_UIWorldPos({192.0f, 384.0f, 0.0f}), 1.0f, 2.0f,
                       100.0f);
        EXPECT_NEAR(StaticTool::GetUICanvasLengthToWorldLengthRatio(), 10.0f / 1920.0f, 1e-6f);
        // UI world points carry z = 100, the plane of the canvas, while points seen by the game
        // camera lie at z = 0. Both cameras have size 5 and are centred on the same x and y, so
        // the same (1, 2) lands on the same pixel.
        EXPECT_V2_NEAR(GameUtil::TransformUIWorldPos_To_ScreenPos({1.0f, 2.0f, 100.0f}), screenOfOneTwo.x,
                       screenOfOneTwo.y);
        EXPECT_V3_NEAR(GameUtil::TransformScreenPos_To_UIWorldPos(screenOfOneTwo), 1.0f, 2.0f, 100.0f);
        EXPECT_V3_NEAR(GameUtil::TransformWorldPos_To_UIWorldPos({1.0f, 2.0f, 0.0f}, m_GameCamera), 1.0f,
                       2.0f, 100.0f);
    }
}

TEST_F(CanvasTools, CameraFitUsesTheCanvasHeightNotTheScreens) {
    struct Case {
        Screen screen;
        float top, bottom;
        Vector2 game;
        float size, y;
    };
    // The canvas is 1920 units high on every screen: bars of 384 leave r = 0.8 of the view.
    for (const Case& c :
         std::vector<Case>{{{1536, 1920}, 192, 192, {10, 10}, 6.25f, 0.0f},
                           {{1536, 1920}, 384, 0, {4, 16}, 10.0f, 2.0f},
                           {{1920, 1080}, 384, 0, {4, 16}, 10.0f, 2.0f},
                           {{1920, 1080}, 0, 0, {40, 1}, 5.0f * 40.0f / (10.0f * 1920 / 1080), 0.0f}}) {
        Restart();
        MakeUI(c.screen.width, c.screen.height);
        // Bars are in canvas units. Dividing 384 by the 1080 pixel screen height instead would
        // leave 0.644 of the view and give a size of about 12.4 in the third case.
        StaticTool::CameraAdapt_Ori(c.game, c.top, c.bottom, m_GameCamera);
        EXPECT_NEAR(m_GameCamera->GetOrthographicSize(), c.size, 1e-4f) << c.screen.width;
        EXPECT_NEAR(m_GameCamera->GetTransform()->GetPosition().y, c.y, 1e-4f);
    }
}

TEST_F(CanvasTools, RectanglesInAndOutOfView) {
    MakeUI(1080, 1920);
    RectTransform& rect = AddRect("panel", CanvasRect(), {100.0f, 100.0f});
    struct Case {
        Vector2 position;
        bool inView, pointOut;
    };
    // The canvas spans -540 to 540 and the panel reaches 50 to each side of its position. At 540
    // it covers 490 to 590 and is cut by the edge; at 590 it covers 540 to 640 and still counts as
    // in view by touching; at 700 it starts at 650 and is out.
    for (const Case& c : std::vector<Case>{{{0.0f, 0.0f}, true, false},
                                           {{540.0f, 0.0f}, true, true},
                                           {{590.0f, 0.0f}, true, true},
                                           {{700.0f, 0.0f}, false, true}}) {
        rect.SetAnchoredPosition(c.position);
        EXPECT_EQ(StaticTool::IsRectTransformInView(rect), c.inView) << c.position.x;
        EXPECT_EQ(StaticTool::IsRectTransformHavePointOutOfView(rect), c.pointOut) << c.position.x;
    }
}

TEST_F(CanvasTools, PointerTestsRaycastTheUI) {
    MakeUI(1080, 1920);
    RectTransform& rect = AddRect("button", CanvasRect(), {200.0f, 200.0f});
    rect.GetSceneObject()->AddComponent<Engine::Image>();
    // The result is dropped because the call is made for its effect: the event system has to be
    // there before the frame and the raycasts that follow.
    Engine::EventSystem::Get();
    Step();
    // The button is centred, so it covers pixels 440 to 640 by 860 to 1060. The first point is its
    // centre and the second lies near the screen's corner, well outside the only Image in the
    // scene.
    EXPECT_TRUE(StaticTool::IsPointInUI({540.0f, 960.0f}));
    EXPECT_FALSE(StaticTool::IsPointInUI({10.0f, 10.0f}));
    EXPECT_FALSE(StaticTool::IsPointerInUI());
}

TEST_F(CanvasTools, SafeAreaOffsetInTheParentsUnits) {
    for (const Screen& s : kScreens) {
        Restart();
        MakeUI(s.width, s.height);
        float inset = 90.0f;
        // The area starts at the bottom and stops 90 pixels short of the top, so only the top edge
        // is inset. The offset comes back in canvas units: 90 on the first two screens and 90 /
        // 0.5625 = 160 on the landscape one.
        Engine::UISystem::Get().SetSafeArea(
            Engine::Rect{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height) - inset});
        float factor = s.height / 1920.0f;
        EXPECT_NEAR(GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(CanvasRect()), inset / factor, 1e-2f);
        // Clearing the override must bring the offset back to zero rather than leave the last
        // inset in force.
        Engine::UISystem::Get().SetSafeArea(std::nullopt);
        EXPECT_NEAR(GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(CanvasRect()), 0.0f, 1e-2f);
    }
}

TEST_F(CanvasTools, FullCanvasKeepsAMarginOnBothSides) {
    MakeUI(1080, 1920);
    RectTransform& parent = AddRect("parent", CanvasRect(), {1000.0f, 500.0f});
    RectTransform& child = AddRect("child", parent, {300.0f, 80.0f});
    child.SetAnchoredPosition({70.0f, 30.0f});
    // The margin is taken off both sides of the 1000 unit parent, which leaves 1000 - 2 * 50 =
    // 900. Only the horizontal placement is replaced: the old x of 70 is lost, while the anchored
    // y of 30 and the size delta y of 80 are kept even though the anchors now stretch both ways.
    StaticTool::FullCanvasAndSetLeftRight(child, 50.0f);
    EXPECT_EQ(child.GetAnchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(child.GetAnchorMax(), Vector2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(child.GetRect().width, 900.0f);
    EXPECT_FLOAT_EQ(child.GetLocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(child.GetAnchoredPosition().y, 30.0f);
    EXPECT_FLOAT_EQ(child.GetSizeDelta().y, 80.0f);
}

TEST_F(CanvasTools, CentringLayoutsSkipInactiveChildren) {
    MakeUI(1080, 1920);
    RectTransform& column = AddRect("column", CanvasRect(), {400.0f, 400.0f});
    RectTransform& first = AddRect("first", column, {80.0f, 100.0f});
    RectTransform& hidden = AddRect("hidden", column, {80.0f, 50.0f});
    RectTransform& last = AddRect("last", column, {80.0f, 60.0f});
    hidden.GetSceneObject()->SetActive(false);
    first.SetAnchoredPosition({7.0f, 0.0f});
    // The first flag picks the axis and the second makes texts count by their measured width. The
    // total is 100 + 10 + 60 = 170, with neither the hidden child's height nor a gap for it.
    EXPECT_FLOAT_EQ(GameUtil::LayoutAllChildPos(&column, false, false, 0.0f, 10.0f), 170.0f);
    // The run is centred on the parent from +85 down to -85: the first centre is at 85 - 50 = 35
    // and the last at 85 - 100 - 10 - 30 = -55. The cross axis is left alone, so x stays 7.
    EXPECT_FLOAT_EQ(first.GetAnchoredPosition().y, 35.0f);
    EXPECT_FLOAT_EQ(first.GetAnchoredPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(last.GetAnchoredPosition().y, -55.0f);

    RectTransform& row = AddRect("row", CanvasRect(), {400.0f, 400.0f});
    RectTransform& icon = AddRect("icon", row, {100.0f, 40.0f});
    RectTransform& label = AddRect("label", row, {500.0f, 40.0f});
    // With its pivot on the left edge, the label's position is where it starts, not its centre, so
    // the layout has to take pivots into account.
    label.SetPivot({0.0f, 0.5f});
    auto* text = label.GetSceneObject()->AddComponent<Engine::Text>();
    text->SetText("Save");
    float textWidth = text->GetPreferredWidth();
    // The text must be narrower than its 500 unit rectangle, or the checks below could not tell
    // the measured width from the rectangle's.
    ASSERT_GT(textWidth, 0.0f);
    ASSERT_LT(textWidth, 500.0f);
    float total = GameUtil::LayoutAllChildPos(&row, true, true, Vector2{20.0f, 0.0f});
    EXPECT_FLOAT_EQ(total, 100.0f + 20.0f + textWidth);
    EXPECT_FLOAT_EQ(icon.GetAnchoredPosition().x, -total / 2 + 50.0f);
    // The label starts after the icon and the gap, 100 + 20 = 120 from the left end of the run.
    EXPECT_FLOAT_EQ(label.GetAnchoredPosition().x, -total / 2 + 120.0f);
    // Without the text flag the label counts with its full rectangle: 100 + 20 + 500 = 620.
    EXPECT_FLOAT_EQ(GameUtil::LayoutAllChildPos(&row, true, false, 20.0f, 0.0f), 620.0f);

    // An object with an ordinary transform has no rectangle to lay out, so the total is zero.
    auto* plain = Engine::SceneObject::Create("plain");
    EXPECT_EQ(GameUtil::LayoutAllChildPos(plain->GetTransform(), true, false, 1.0f, 1.0f), 0.0f);
}

TEST_F(CanvasTools, HorizontalScrollToShowATarget) {
    MakeUI(1080, 1920);
    RectTransform& viewport = AddRect("viewport", CanvasRect(), {400.0f, 200.0f});
    RectTransform& content = AddRect("content", viewport, {1000.0f, 200.0f});
    // With the pivots on the left, the content's position is its left edge, and the target's
    // position is its distance from that edge.
    content.SetPivot({0.0f, 0.5f});
    RectTransform& target = AddRect("target", content, {100.0f, 50.0f});
    target.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    target.SetPivot({0.0f, 0.5f});
    auto* scroll = viewport.GetSceneObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(&viewport);
    scroll->SetContent(&content);

    struct Case {
        float contentX, targetX;
        bool moves;
        float position;
    };
    // The viewport spans -200..200; the content scrolls over 1000 - 400 = 600 units.
    for (const Case& c : std::vector<Case>{{-200.0f, 600.0f, true, 300.0f / 600.0f},
                                           {-700.0f, 100.0f, true, 100.0f / 600.0f},
                                           {-200.0f, 100.0f, false, -1.0f}}) {
        content.SetAnchoredPosition({c.contentX, 0.0f});
        target.SetAnchoredPosition({c.targetX, 0.0f});
        // A start value that no case expects shows up a call that returns without writing its
        // output.
        float out = -5.0f;
        EXPECT_EQ(GameUtil::CalcHorizontalNormalizedPositionToShowTarget(scroll, &target, out), c.moves);
        // When no move is needed the output holds the current scroll position, so a caller may
        // apply it either way.
        float expected = c.moves ? c.position : scroll->GetHorizontalNormalizedPosition();
        EXPECT_NEAR(out, expected, 1e-5f) << c.targetX;
    }
    float out = -5.0f;
    EXPECT_FALSE(GameUtil::CalcHorizontalNormalizedPositionToShowTarget(nullptr, &target, out));
    // Without a scroll view there is no current position to report, and the output is set to 0.
    EXPECT_EQ(out, 0.0f);
    // Content of 300 units fits inside the 400 unit viewport, so there is no scroll range to
    // divide by and the current position is reported.
    content.SetSizeDelta({300.0f, 200.0f});
    EXPECT_FALSE(GameUtil::CalcHorizontalNormalizedPositionToShowTarget(scroll, &target, out));
    EXPECT_NEAR(out, scroll->GetHorizontalNormalizedPosition(), 1e-5f);
}

TEST_F(CanvasTools, WorldBoxesToScreenBoxes) {
    MakeUI(1080, 1920);
    Engine::Bounds box({1.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // The box centre (1, 2) maps to (540 + 192, 960 + 384), and its 2 x 2 face to 384 x 384
    // pixels. The depth is flattened to zero, and a null camera gives a default box.
    Engine::Bounds screen = GameUtil::WorldBounds_To_ScreenBounds(box, m_GameCamera);
    EXPECT_V3_NEAR(screen.center, 732.0f, 1344.0f, 0.0f);
    EXPECT_V3_NEAR(screen.GetSize(), 384.0f, 384.0f, 0.0f);
    EXPECT_EQ(GameUtil::WorldBounds_To_ScreenBounds(box, nullptr), Engine::Bounds());
}

TEST_F(CanvasTools, StringWidthSumsTheAdvances) {
    Engine::Font* font = Engine::Font::GetDefault();
    ASSERT_NE(font, nullptr);
    float one = StaticTool::GetStringHorizontal("a", font, 32);
    EXPECT_GT(one, 0.0f);
    EXPECT_FLOAT_EQ(StaticTool::GetStringHorizontal("aaa", font, 32), 3.0f * one);
    // The two bytes are the UTF-8 form of one character, so the width must be one glyph's advance.
    // Summing byte by byte would look up two wrong glyphs.
    EXPECT_FLOAT_EQ(StaticTool::GetStringHorizontal("\xC3\xA9", font, 32),
                    font->GetGlyph(Engine::FontStyle::Normal, 32, U'\u00E9').advance);
    EXPECT_EQ(StaticTool::GetStringHorizontal("", font, 32), 0.0f);
    EXPECT_EQ(StaticTool::GetStringHorizontal("abc", nullptr, 32), 0.0f);
}

}  // namespace
}  // namespace KavoFramWork
