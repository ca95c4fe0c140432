/*
 * Drives simulated fingers and mouse wheel notches through the input system on a 6 x 6 board and
 * checks what they do to the camera and the tiles. A finger on a free tile drags it, a finger that
 * takes no tile pans, and two fingers pinch. Step runs the frames in which the handler sees the
 * touches, so the order of touches and steps is part of what a test checks.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector2;
using Engine::Vector3;

class TouchInputTest : public JigsawFixture {
protected:
    TouchInputTest() { LayOut(PelkoMapSizeType::_36); }

    Vector3 CameraPosition() const { return Camera().GetCamera()->GetTransform()->GetPosition(); }
    float Size() const { return Camera().GetCamera()->GetOrthographicSize(); }
    // Two fingers around the centre from one distance apart to another.
    void Pinch(Vector2 centre, float from, float to, int frames = 8) {
        TouchDown(centre + Vector2{-from / 2, 0}, 1);
        TouchDown(centre + Vector2{from / 2, 0}, 2);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // The distance changes in equal steps around a fixed midpoint: 100 to 900 in 8 frames
            // gives 200, 300 and so on, and the last frame is exactly at to, where the fingers
            // lift.
            float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            TouchMove(centre + Vector2{-d / 2, 0}, 1);
            TouchMove(centre + Vector2{d / 2, 0}, 2);
            Step();
        }
        TouchUp(centre + Vector2{-to / 2, 0}, 1);
        TouchUp(centre + Vector2{to / 2, 0}, 2);
        Step(2);
    }
};

TEST_F(TouchInputTest, PinchingStaysWithinTheSizeLimitsAndKeepsThePivotUnderTheFingers) {
    Vector2 pivot{700, 1200};
    Vector3 underPivot = Board().ScreenPosToWorldPos(pivot);
    Pinch(pivot, 100, 900);
    EXPECT_FLOAT_EQ(Size(), Camera()._GetMinSize()) << "zoomed in to the limit";
    // At 6 x 6: 5 x 1 x tile size / 2 x 0.7.
    EXPECT_NEAR(Camera()._GetMinSize(), 5.0f * Board().TileSize() / 2.0f * 0.7f, 1e-4f);
    EXPECT_LT(Vector3::Distance(Board().ScreenPosToWorldPos(pivot), underPivot), 0.05f);
    Pinch(pivot, 900, 50);
    Pinch(pivot, 900, 50);
    EXPECT_FLOAT_EQ(Size(), Camera()._GetMaxSize()) << "zoomed out to the limit";
    EXPECT_FLOAT_EQ(Camera()._GetMaxSize(), 10.0f);
}

// A wheel notch zooms a small step (1.25 % of the screen's height of finger spread, at a zoom
// speed of 5: about 6 %), and many notches still reach the limit.
TEST_F(TouchInputTest, AWheelNotchZoomsAModestStep) {
    // A negative delta zooms out; this one is big enough to reach the limit, which gives the
    // notches the full range.
    Camera().ScaleSizeWithScreenDelta(-2000.0f);
    const float before = Size();
    ASSERT_FLOAT_EQ(before, Camera()._GetMaxSize());
    const Vector2 cursor{540, 1065};
    Engine::Input::System().OnMouseWheel(1, cursor);
    Step(3);
    // With a scaleSpeed of 5 the expected ratio is 1 - 0.0125 x 5 = 0.9375.
    EXPECT_NEAR(Size() / before, 1.0f - 0.0125f * Camera().scaleSpeed, 0.005f);
    for (int notch = 0; notch < 30; ++notch) {
        Engine::Input::System().OnMouseWheel(1, cursor);
        Step();
    }
    EXPECT_FLOAT_EQ(Size(), Camera()._GetMinSize()) << "in to the limit without lifting the fingers";
}

TEST_F(TouchInputTest, TheStartViewCannotBePannedAndAZoomedViewOnlyToItsEdges) {
    Vector3 start = CameraPosition();
    Drag({540, 1000}, {900, 1400});
    EXPECT_LT(Vector3::Distance(CameraPosition(), start), 1e-4f);
    // Zooming in makes the view smaller than the start view, which is what leaves room to pan.
    Pinch({540, 1065}, 100, 400);
    Drag({300, 800}, {1000, 1500}, 10);  // far to the upper right: the view goes down-left
    Engine::Rect view = Camera().GetViewRectWorld();
    // The world point under pixel (0, 390) must coincide with the lower left corner of the view
    // rectangle once the pan has been stopped.
    Vector3 low = Board().ScreenPosToWorldPos({0, 390});
    EXPECT_NEAR(low.x, view.XMin(), 1e-3f) << "stopped at the start view's left edge";
    EXPECT_NEAR(low.y, view.YMin(), 1e-3f) << "and at its bottom";
}

TEST_F(TouchInputTest, PanningWaitsUntilTheFingerMovedMoreThanAboutAPixel) {
    // The start view cannot pan at all, so the test zooms in before it looks for the threshold.
    Pinch({540, 1065}, 100, 500);
    Vector3 before = CameraPosition();
    Vector2 at{540, 1000};
    TouchDown(at);
    Step();
    // The finger moves 0.2 pixels per frame. Totals of 0.2, 0.4 and 0.6 leave the camera still and
    // 0.8 moves it, so the distance has to add up over frames; a single frame's step would never
    // be enough.
    for (int i = 1; i <= 3; ++i) {
        TouchMove(at + Vector2{0.2f * static_cast<float>(i), 0});
        Step();
        EXPECT_EQ(CameraPosition(), before) << "moved " << 0.2f * static_cast<float>(i) << " pixels";
    }
    TouchMove(at + Vector2{0.8f, 0});
    Step();
    EXPECT_LT(CameraPosition().x, before.x) << "the movement added up past the threshold";
    TouchUp(at + Vector2{0.8f, 0});
    Step(2);
}

TEST_F(TouchInputTest, OfTwoOverlappingTilesTheNearerCentreIsPickedEvenWhenDrawnBelow) {
    PZPieceObject* above = Spawn(14, {0, 0, 0});
    // The centres are 0.6 apart while a cell is about 1.67 wide, so the two tiles overlap widely.
    // Tile 14 is then raised to be drawn over 15.
    PZPieceObject* below = Spawn(15, {0.6f, 0, 0});
    Board().BringTileToFront(above);
    ASSERT_GT(above->renderSortingOrder(), below->renderSortingOrder());
    DragTileTo(15, {0.6f, -2, 0});
    EXPECT_NEAR(below->GetPosition().y, -2.0f, 1e-3f);
    EXPECT_EQ(above->GetPosition(), Vector3(0, 0, 0));
}

TEST_F(TouchInputTest, AGroupWithAMovingMemberCannotBePickedAndTheTouchPansInstead) {
    PZPieceObject* a = Spawn(14, {0, 0, 0});
    PZPieceObject* b = Spawn(15, {1.67f, 0, 0});
    PelkoTileLinks::LinkTile(a, b, TileNeighbourDirection::Right);
    b->SetIsLock(true);  // a link is moving towards it
    // One locked member blocks the whole group: the touch lands on a, which is not locked itself.
    Vector2 at = ScreenOf(a->GetPosition());
    TouchDown(at);
    Step();
    EXPECT_EQ(Handler().CurrentTile(), nullptr);
    EXPECT_TRUE(Handler().IsDown());
    TouchMove(at + Vector2{100, 0});
    Step();
    EXPECT_EQ(a->GetPosition(), Vector3(0, 0, 0));
    TouchUp(at + Vector2{100, 0});
    Step(2);
}

TEST_F(TouchInputTest, ASecondFingerDropsTheGroupWhereItIsAndStartsAPinch) {
    PZPieceObject* tile = Spawn(14, {0, 0, 0});
    Vector2 at = ScreenOf(tile->GetPosition());
    TouchDown(at, 1);
    Step();
    TouchMove(at + Vector2{0, 150}, 1);
    Step();
    ASSERT_EQ(Handler().CurrentTile(), tile);
    Vector3 dropped = tile->GetPosition();
    TouchDown({900, 1500}, 2);
    Step();
    EXPECT_EQ(Handler().CurrentTile(), nullptr);
    float size = Size();
    // The fingers move apart, the first 200 pixels to the left and the second 100 to the right and
    // up. Had the first still held the tile, the tile would have followed it.
    TouchMove(at + Vector2{-200, 150}, 1);
    TouchMove({1000, 1600}, 2);
    Step();
    EXPECT_LT(Size(), size) << "the pinch zooms in";
    EXPECT_EQ(tile->GetPosition(), dropped) << "the finger no longer moves the tile";
    TouchUp(at, 1);
    TouchUp({1000, 1600}, 2);
    Step(2);
}

TEST_F(TouchInputTest, AFingerThatLandsRightAfterALiftStartsItsOwnGesture) {
    PZPieceObject* first = Spawn(14, {0, 0, 0});
    PZPieceObject* second = Spawn(22, {-3, 3, 0});
    Vector2 from = ScreenOf(first->GetPosition());
    TouchDown(from);
    Step();
    TouchMove(from + Vector2{0, 200});
    Step();
    // Tiles 14 and 22 are not neighbours in the grid, so no link can move the first one after the
    // lift and this position has to hold.
    Vector3 lifted = first->GetPosition();
    TouchUp(from + Vector2{0, 200});
    Step();
    // The next frame already has a new finger: no frame without touches in between.
    Vector2 other = ScreenOf(second->GetPosition());
    TouchDown(other);
    Step();
    TouchMove(other + Vector2{150, 0});
    Step();
    EXPECT_EQ(first->GetPosition(), lifted) << "the lifted tile was dropped, not dragged on";
    EXPECT_EQ(Handler().CurrentTile(), second);
    TouchUp(other + Vector2{150, 0});
    Step(2);
}

TEST_F(TouchInputTest, NoInputIsTakenOutsideTheReadyState) {
    PZPieceObject* tile = Spawn(14, {0, 0, 0});
    Board().SetState(GameState::PreFinish);
    DragTileTo(14, {2, 2, 0});
    EXPECT_EQ(tile->GetPosition(), Vector3(0, 0, 0));
    Board().SetState(GameState::Ready);
}

}  // namespace
}  // namespace JigsawTests
