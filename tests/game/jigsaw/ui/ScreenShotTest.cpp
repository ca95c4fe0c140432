#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenCapture.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko;

// The game view drawn headless over a laid-out board, for a person to look at.
class ScreenShotTest : public GameViewFixture {
protected:
    static std::string Shot(const std::string& name) { return std::string(PELKO_SHOT_DIR) + "/" + name; }
};

TEST_F(ScreenShotTest, FreshGameView) {
    Open(PelkoMapSizeType::_100);
    Step(10);
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot(Shot("gameview_fresh.png")));
}

}  // namespace
}  // namespace JigsawUITests
