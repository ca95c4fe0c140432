/*
 * Checks the end of a puzzle from the completion of its last tile, or from a record that is
 * already complete, to the saved state, the exit from the game and the finished picture. The game
 * is entered through the cached picture, as the exit and the record belong to a running game and
 * not just to a board. Finishing passes through PreFinish while the last moves play, so the tests
 * step time between their checks.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "framework/loading/TextureHelper.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "tests/game/jigsaw/GameEntryFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;

class FinishTest : public GameEntryFixture {
protected:
    // Subscribes before a game is entered, so the flags of all saves during the test are kept in
    // order and the last one can be checked.
    FinishTest() {
        m_Saved = PelkoResponse::onSaveJigsawPlayData.Subscribe(
            [this](const std::shared_ptr<SavePelkoPlayDataArgs>& args) {
                savedFinished.push_back(args->isFinished);
            });
    }
    void EnterCached(const std::string& picName) {
        Cache(picName, PictureFile(Header(2), 256));
        Enter(picName);
        // A failed ASSERT leaves this helper alone, not the test that called it.
        ASSERT_TRUE(EntrySucceeded());
        Step(4);  // the controller's frames after the load
    }

    std::vector<bool> savedFinished;

private:
    // Declared after savedFinished and therefore destroyed before it, since the handler writes to
    // that list.
    KavoFramWork::Subscription m_Saved;
};

TEST_F(FinishTest, TheLastTileRendersTheWholePictureSavesItFinishedAndExitsWithFinish) {
    EnterCached("pic_finish");
    for (int id = 0; id < 35; ++id) {
        Board().Rules().CompleteTile(Spawn(id, HomeOf(id)), 0.0f, nullptr, true);
    }
    // Lets the highlights of the first 35 tiles run out, so the times below measure the last
    // tile's finish alone.
    StepSeconds(0.6f);
    Spawn(35, HomeOf(35, {0.3f, -0.2f, 0}));
    // Dropped about 0.36 from home, so the tile still has to move while the state is already
    // PreFinish.
    DragTileTo(35, Tile(35)->GetPosition(), 1);
    EXPECT_EQ(Events().preCompleted, 1);
    EXPECT_EQ(Board().currentState(), GameState::PreFinish);
    StepSeconds(0.3f);
    EXPECT_EQ(Board().currentState(), GameState::PreFinish) << "the last move and highlights play out first";
    EXPECT_EQ(Events().jigsawCompleted, 0);
    StepSeconds(0.6f);

    EXPECT_EQ(Events().jigsawCompleted, 1);
    EXPECT_EQ(Games().CurGame(), KGame::None);
    EXPECT_EQ(Board().currentState(), GameState::None);
    ASSERT_FALSE(savedFinished.empty());
    EXPECT_TRUE(savedFinished.back());
    EXPECT_EQ(PelkoUtil::LoadRecordData("pic_finish", PelkoMapSizeType::_36), nullptr)
        << "the finished state is saved in the player's list, and the record goes with it";

    // The finish view shows the render texture: the whole picture, seamless, 1500 x 1500.
    Engine::RenderTexture* finished = Board().GetJigsawFinishImageRT();
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->GetWidth(), 1500);
    EXPECT_EQ(finished->GetHeight(), 1500);
    Engine::Texture2D* shot = KavoFramWork::TextureHelper::CreateFrom(finished, false);
    ASSERT_NE(shot, nullptr);
    // The steps of 83 and 97 do not divide the 250 pixels of a tile, so samples fall at changing
    // places inside the tiles. Red follows x: at x = 102 it should be 102.5 * 255 / 1500, about
    // 17, within 4.
    for (int y = 5; y < 1500; y += 83) {
        for (int x = 5; x < 1500; x += 97) {
            Engine::Color32 got = shot->GetPixel(x, y);
            ASSERT_NEAR(got.r, (x + 0.5f) * 255 / 1500, 4) << x << "," << y;
            ASSERT_NEAR(got.g, (y + 0.5f) * 255 / 1500, 4) << x << "," << y;
        }
    }
    // The game view's leave asks again later: no game is current, nothing happens.
    Games().TryExitGame(ExitGameReason::Finish);
    EXPECT_EQ(Events().jigsawCompleted, 1);
}

TEST_F(FinishTest, ARecordWithEveryTileFinishedFinishesRightAfterItsLoad) {
    PelkoRecordData record;
    record.picNameID = "pic_done";
    for (int id = 0; id < 36; ++id) {
        record.finishedTiles.push_back(id);
    }
    // The record has to be stored under the same name and size before the game is entered, because
    // no tile is dropped here to trigger the finish.
    ASSERT_TRUE(PelkoUtil::SaveRecordData(&record, PelkoMapSizeType::_36));
    Cache("pic_done", PictureFile(2));
    Enter("pic_done");
    ASSERT_TRUE(EntrySucceeded());
    StepSeconds(0.5f);
    EXPECT_EQ(Events().preCompleted, 1);
    EXPECT_EQ(Events().jigsawCompleted, 1) << "the exit waits for the load's last frames, then goes through";
    EXPECT_EQ(Games().CurGame(), KGame::None);
}

}  // namespace
}  // namespace JigsawTests
