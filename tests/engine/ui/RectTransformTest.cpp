/*
 * Checks how rects are placed, resized, reparented and hit-tested under canvases that scale with
 * the screen, and how the safe area is reported. The tests build a canvas and rects through the
 * fixture's helpers, then compare with numbers worked out by hand. World corners of an overlay
 * canvas are in screen pixels, while anchored positions, offsets and sizes are in canvas units.
 * Where the screen changes under an existing canvas, a Step runs before the results are read.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

class RectTransformTest : public UIFixture {};

// The tolerance absorbs float rounding from the scaling. The checks are non-fatal, so both axes
// get reported, but a failure points at this helper and not at its caller.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

struct PlacementCase {
    Vector2Int screen;
    // 0 takes the scale from the screen width over 1080, 1 from the height over 1920, and values
    // between blend the two.
    float match;
    // The size is added to the span between the anchors: -20 on a 1080-unit span gives 1060. Where
    // both anchors meet it is the plain size.
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // Expected: the canvas's scale factor and the rect's world bottom-left and top-right corners
    // (screen pixels for an overlay canvas).
    float scale;
    Vector2 worldMin, worldMax;
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceRectsOnSeveralScreens) {
    // In the second row the anchor is at (0, 1920), so the pivot lands at (20, 1890) and the rect
    // hangs 50 below it, from y 1840 to 1890.
    const PlacementCase cases[] = {
        // Centre anchor and pivot: a 200 x 100 rect in the middle of the reference screen.
        {{1080, 1920},
         0,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         1.0f,
         {440, 910},
         {640, 1010}},
        // Top-left anchor, top-left pivot, pushed 20 right and 30 down.
        {{1080, 1920}, 0, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, 1.0f, {20, 1840}, {120, 1890}},
        // Half-size screen: the canvas keeps 1080 units wide, each unit half a pixel.
        {{540, 960}, 0, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, 0.5f, {10, 920}, {60, 945}},
        // Stretched horizontally with 10-unit margins, bottom pivot at the bottom edge.
        {{1080, 1920}, 0, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 80}, 1.0f, {10, 0}, {1070, 80}},
        // A tablet screen matched on width: 1536 / 1080 px per unit, canvas 1080 x 1440 units.
        {{1536, 2048},
         0,
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {108, 144},
         1536.0f / 1080.0f,
         {1382.4f, 1843.2f},
         {1536, 2048}},
        // The same screen matched on height: 2048 / 1920 px per unit.
        {{1536, 2048},
         1,
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {192, 192},
         2048.0f / 1920.0f,
         {0, 0},
         {204.8f, 204.8f}},
        // Halfway in log space: sqrt of the two ratios.
        {{2160, 1920},
         0.5f,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         1.41421356f,
         {1080, 960},
         {1080, 960}},
    };
    for (const PlacementCase& c : cases) {
        // Names the row in failures, which ExpectNear alone would leave unidentified.
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        SetScreen(c.screen.x, c.screen.y);
        Canvas* canvas = MakeCanvas("Canvas", c.match);
        RectTransform* rect =
            MakeRect("rect", canvas->GetSceneObject(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-4f);
        // Corner 0 is the bottom-left and 2 the top-right.
        auto corners = rect->GetWorldCorners();
        ExpectNear(corners[0].XY(), c.worldMin);
        ExpectNear(corners[2].XY(), c.worldMax);
        // All rows run inside one test, so this canvas goes before the next row builds its own.
        Object::DestroyImmediate(canvas->GetSceneObject());
    }
}

TEST_F(RectTransformTest, ResizingTheScreenMovesAnchoredChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* corner =
        MakeRect("corner", canvas->GetSceneObject(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50});
    SetScreen(540, 1920);  // scale 0.5: canvas 1080 x 3840 units
    Step();
    auto corners = corner->GetWorldCorners();
    // Corner 3 is the bottom-right: (1080 - 10) * 0.5 = 535 and 10 * 0.5 = 5.
    ExpectNear(corners[3].XY(), {535, 5});
    EXPECT_NEAR(canvas->GetRectTransform().GetRect().height, 3840, 0.01f);
}

TEST_F(RectTransformTest, OffsetsAndSizesAlongAxes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect =
        MakeRect("rect", canvas->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Each offset moves its own corner and leaves the opposite one in place: x ends up running
    // from 10 to 1050 and y from 20 to 1880.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    Rect r = rect->GetRect();
    EXPECT_FLOAT_EQ(r.width, 1080 - 40);
    EXPECT_FLOAT_EQ(r.height, 1920 - 60);
    ExpectNear(rect->GetOffsetMin(), {10, 20});
    ExpectNear(rect->GetOffsetMax(), {-30, -40});
    auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0].XY(), {10, 20});

    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 300);
    // The anchors still span the full 1080, so the delta turns negative (-780) to leave 300.
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 300 - 1080);

    rect->StretchToParent();
    EXPECT_EQ(rect->GetRect().Size(), (Vector2{1080, 1920}));
}

TEST_F(RectTransformTest, SizeChangedCallbackRunsForAnchorDrivenChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* stretched =
        MakeRect("stretched", canvas->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    int calls = 0;
    int id = stretched->AddSizeChanged([&](RectTransform&) { ++calls; });
    stretched->SetAnchoredPosition({5, 5});  // a move, not a resize
    EXPECT_EQ(calls, 0);
    // The width and so the scale stay the same, but the canvas height drops to 1000, which resizes
    // the stretched rect without a call to any of its own setters.
    SetScreen(1080, 1000);
    Step();
    EXPECT_EQ(calls, 1);
    stretched->RemoveSizeChanged(id);
    SetScreen(1080, 1500);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    Canvas* canvas = MakeCanvas();
    RectTransform* a =
        MakeRect("a", canvas->GetSceneObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    RectTransform* b = MakeRect("b", canvas->GetSceneObject(), {0, 0}, {0, 0}, {0, 0}, {500, 500}, {40, 40});
    // With true, b stays at 500 in the world, and since a's corner is at 100 its anchored position
    // becomes 400. With false below, c keeps its anchored 10 and moves to 100 + 10 = 110.
    b->GetSceneObject()->SetParent(a->GetSceneObject(), true);
    ExpectNear(b->GetWorldCorners()[0].XY(), {500, 500});
    ExpectNear(b->GetAnchoredPosition(), {400, 400});

    RectTransform* c = MakeRect("c", canvas->GetSceneObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {40, 40});
    c->GetSceneObject()->SetParent(a->GetSceneObject(), false);
    ExpectNear(c->GetAnchoredPosition(), {10, 10});
    ExpectNear(c->GetWorldCorners()[0].XY(), {110, 110});
}

TEST_F(RectTransformTest, ScreenPointsInRectsForOverlayAndCameraCanvases) {
    Canvas* overlay = MakeCanvas();
    RectTransform* rect =
        MakeRect("rect", overlay->GetSceneObject(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 400}, {100, 60});
    Vector2 local;
    // The local point is measured from the pivot, here the rect's centre at (300, 400). The rect
    // covers x 250 to 350, so 349 is just inside and 351 just outside.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {310, 420}, nullptr, local));
    ExpectNear(local, {10, 20});
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*rect, {349, 429}, nullptr));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*rect, {351, 400}, nullptr));

    // A camera canvas: 960 / 2 world units per half height, the canvas at 100 in front.
    SceneObject* cameraObject = SceneObject::Create("UI Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    Canvas* through = MakeCanvas("Camera Canvas");
    through->SetRenderMode(RenderMode::ScreenSpaceCamera);
    through->SetWorldCamera(camera);
    UISystem::Get().Prepare();
    RectTransform* inCamera =
        MakeRect("in", through->GetSceneObject(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 400}, {100, 60});
    EXPECT_NEAR(inCamera->GetWorldCorners()[0].z, 90.0f, 1e-3f);
    // The variable still holds (10, 20) from the overlay half, so the ASSERT matters: a failed
    // call that left it alone would otherwise pass the next check.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*inCamera, {310, 420}, camera, local));
    ExpectNear(local, {10, 20});
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*inCamera, {260, 380}, camera));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*inCamera, {240, 380}, camera));
}

TEST_F(RectTransformTest, SafeAreaDefaultsToTheScreenAndCanBeSet) {
    SetScreen(1080, 2340);
    EXPECT_EQ(UISystem::Get().GetSafeArea(), (Rect{0, 0, 1080, 2340}));
    UISystem::Get().SetSafeArea(Rect{0, 100, 1080, 2140});
    EXPECT_EQ(UISystem::Get().GetSafeArea(), (Rect{0, 100, 1080, 2140}));
    // An empty optional drops the override, and the area follows the screen again.
    UISystem::Get().SetSafeArea(std::nullopt);
    EXPECT_EQ(UISystem::Get().GetSafeArea().height, 2340);
}

}  // namespace
