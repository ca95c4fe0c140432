/*
 * Checks how the camera and the play area follow the shape of the screen, the number of tiles and
 * the end of a game. The fixture's screen size decides the starting zoom, and LayOut then frames a
 * board of the given size. The expected values are worked out from the bars' heights, the aspect
 * ratio and the tile size.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/jigsaw/view/PelkoUIUtil.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

class CameraTest : public JigsawFixture {};

// A 9:19.5 phone: 1080 x 2340.
class TallScreenCameraTest : public JigsawFixture {
protected:
    TallScreenCameraTest() : JigsawFixture({1080, 2340}) {}
};

TEST_F(CameraTest, ThePlayAreaLiesBetweenTheBarsAndItsMiddleShowsTheBoard) {
    Engine::Rect area = UI::PelkoUIUtil::GetJigsawGameArea(0);
    EXPECT_FLOAT_EQ(UI::PelkoUIUtil::GetJigsawGameBottomHeight(), 390.0f) << "240 and a banner of 150";
    EXPECT_FLOAT_EQ(area.YMin(), 390.0f);
    EXPECT_FLOAT_EQ(area.YMax(), 1740.0f);
    EXPECT_FLOAT_EQ(area.width, 1080.0f);
    EXPECT_FALSE(UI::PelkoUIUtil::CheckScreenPosInListUI({540, 100})) << "no tray: never over it";
    EXPECT_FALSE(UI::PelkoUIUtil::TryToPutDownTileToList({540, 100}, 3));

    LayOut(PelkoMapSizeType::_36);
    // The middle of the area is screen y 1065; world y 0 there means the board is centred between
    // the bars, not on the whole screen.
    EXPECT_NEAR(Board().ScreenPosToWorldPos({540, (390.0f + 1740.0f) / 2}).y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Camera().GetInitialSizeScaleFactor(), 1.0f) << "9:16 keeps the scene's size";
    EXPECT_FLOAT_EQ(Camera().GetCamera()->GetOrthographicSize(), 9.6f);
    // The play area keeps half a tile free below the top bar.
    Engine::Rect play = Board().GetJigsawAreaRect();
    EXPECT_NEAR(play.YMax(), Board().ScreenPosToWorldPos({0, 1740}).y - Board().TileSize() / 2, 1e-3f);
}

TEST_F(TallScreenCameraTest, ATallerScreenWidensTheViewByTheRatioOfAspects) {
    // 0.5625 / 0.4615 = 1.21875, so the size of 9.6 becomes 11.7 and the largest size of 10
    // becomes 12.1875.
    EXPECT_NEAR(Camera().GetInitialSizeScaleFactor(), (9.0f / 16) / (1080.0f / 2340), 1e-4f);
    EXPECT_NEAR(Camera().GetCamera()->GetOrthographicSize(), 9.6f * 1.21875f, 1e-3f);
    EXPECT_NEAR(Camera()._GetMaxSize(), 10.0f * 1.21875f, 1e-3f);
}

TEST_F(CameraTest, TheSmallestSizeOfTwentyByTwentyHasNoGridFactor) {
    LayOut(PelkoMapSizeType::_400);
    EXPECT_NEAR(Camera()._GetMinSize(), 5.0f * Board().TileSize() / 2.0f, 1e-4f);
    LayOut(PelkoMapSizeType::_225);
    // The 225 grid takes a further factor of 0.96 that the 400 grid above goes without.
    EXPECT_NEAR(Camera()._GetMinSize(), 5.0f * Board().TileSize() / 2.0f * 0.96f, 1e-4f);
}

TEST_F(CameraTest, LeavingAGameResetsTheView) {
    LayOut(PelkoMapSizeType::_36);
    Vector3 start = Camera().GetStartPosition();
    // Both zoom and position are changed, so the exit has two things to undo.
    Camera().ScaleSizeWithScreenDelta(400);
    Camera().MovePosition({1, 1, 0});
    Board().ExitAndResetData();
    EXPECT_EQ(Camera().GetCamera()->GetTransform()->GetPosition(), start);
    EXPECT_FLOAT_EQ(Camera().GetCamera()->GetOrthographicSize(), Camera().GetStartSize());
    LayOut(PelkoMapSizeType::_36);
    EXPECT_EQ(Camera().GetStartPosition(), start) << "framing again is the same framing";
}

}  // namespace
}  // namespace JigsawTests
