/*
 * Renders a board headless with half its tiles completed and half lying loose, and writes the
 * picture to a file; beyond that the test checks only that the capture reported success.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenCapture.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;

// The board drawn headless, for a person to look at.
class BoardScreenTest : public JigsawFixture {
protected:
    static std::string Shot(const std::string& name) { return std::string(PELKO_SHOT_DIR) + "/" + name; }
};

TEST_F(BoardScreenTest, LooseTilesAndAHalfCompletedPicture) {
    LayOut(PelkoMapSizeType::_36);
    for (int id = 0; id < 18; ++id) {
        Board().Rules().CompleteTile(Spawn(id, HomeOf(id)), 0.0f, nullptr, true);
    }
    for (int id = 18; id < 36; ++id) {
        // Tiles 18 to 35 fill three rows of six: id 25 gives column 1 and row 1, so x = -2.25 and
        // y = 4.15.
        float x = -3.8f + static_cast<float>((id - 18) % 6) * 1.55f;
        float y = 5.6f - static_cast<float>((id - 18) / 6) * 1.45f;
        Spawn(id, {x, y, 0});
    }
    Step(40);
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot(Shot("board_half.png")));
}

}  // namespace
}  // namespace JigsawTests
