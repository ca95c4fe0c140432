/*
 * Checks when a jigsaw's record is saved and deleted, and what the load listener reports after a
 * good and a failed load. The constructor caches a picture and enters it, so each test starts
 * inside a running game. The tests then act through tile drags, the pause callback, a leave or an
 * exit event. Results are read from the counted save events, the record file on disk and the state
 * of the singletons.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/kernel/GameSystem.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/PelkoAutoSaver.h"
#include "game/jigsaw/registry/PelkoLoadListener.h"
#include "tests/game/jigsaw/GameEntryFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using Engine::Vector3;

class AutoSaveTest : public GameEntryFixture {
protected:
    AutoSaveTest() {
        Cache("pic_auto", PictureFile(2));
        Enter("pic_auto");
        Step(4);
    }
    // Spawns the tile slightly right of its home and drags it to the position it already holds, so
    // the touch goes down and up without carrying it anywhere. The 0.2 seconds after it are 12
    // frames.
    void DropHome(int id) {
        Spawn(id, HomeOf(id, {0.2f, 0, 0}));
        DragTileTo(id, Tile(id)->GetPosition(), 1);
        StepSeconds(0.2f);
    }
    static void GameSystemPause() { KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(true); }
    static bool RecordExists() {
        return std::filesystem::exists(*PelkoPathDefine::GetJigsawRecordDataPath("pic_auto"));
    }
};

// The waits of 10 and 5 seconds add up to the interval. Tile 2 lands before it has passed since
// the first save and tile 3 after it, so only the first and last drops add a save.
TEST_F(AutoSaveTest, TheFirstTileSavesAtOnceThenAtMostEveryFifteenSeconds) {
    ASSERT_TRUE(EntrySucceeded());
    DropHome(0);
    EXPECT_EQ(Events().saves, 1);
    DropHome(1);
    StepSeconds(10.0f);
    DropHome(2);
    EXPECT_EQ(Events().saves, 1);
    StepSeconds(5.0f);
    DropHome(3);
    EXPECT_EQ(Events().saves, 2);
}

// The first pause proves that entering alone leaves nothing to save. Spawning a tile, without
// dropping it home, is already a change.
TEST_F(AutoSaveTest, GoingToTheBackgroundSavesWhatChangedAndNothingElse) {
    GameSystemPause();
    EXPECT_EQ(Events().saves, 0) << "nothing changed since the load";
    Spawn(14, {0, 0, 0});
    GameSystemPause();
    EXPECT_EQ(Events().saves, 1);
    EXPECT_TRUE(RecordExists());
}

// Both ways out are tried in one test: ReturnMenu must keep the file, and the Finish event raised
// afterwards must delete it.
TEST_F(AutoSaveTest, LeavingKeepsTheRecordAndClosingAFinishedPuzzleDeletesIt) {
    DropHome(0);
    ASSERT_TRUE(RecordExists());
    Board().SaveRecordData(RecordReason::BackToMain, false);
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    EXPECT_EQ(Games().CurGame(), KGame::None);
    EXPECT_TRUE(RecordExists()) << "an unfinished game keeps its record";
    EXPECT_FALSE(PelkoAutoSaver::Instance()->IsStarted()) << "tile events after leaving save nothing";

    // The finish view closes with Finish: the record goes.
    PelkoResponse::Raise(PelkoResponse::onJigsawExit, PelkoExitArgs{ExitGameReason::Finish, nullptr});
    EXPECT_FALSE(RecordExists());
}

// The picture is neither cached nor known to the fake, so its entry depends on the configuration
// request. That request answers at once, so the failure has to be set before Enter.
TEST_F(AutoSaveTest, TheLoadListenerKeepsTheLastStepOfAFailedLoadAndTimesIt) {
    EXPECT_EQ(PelkoLoadListener::Instance()->Status(), EnterJigsawGameStepStatus::None)
        << "a success ends it";
    EXPECT_TRUE(PelkoLoadListener::Instance()->LoadFromLocal());
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    data->configSucceeds = false;
    Enter("pic_unknown");
    ASSERT_FALSE(EntrySucceeded());
    EXPECT_EQ(PelkoLoadListener::Instance()->Status(), EnterJigsawGameStepStatus::DownFromNet);
    float before = PelkoLoadListener::Instance()->Timer();
    StepSeconds(1.0f);
    // One second is 60 frames; asking for 0.9 leaves room for rounding. The timer must keep
    // running after the failed entry has ended.
    EXPECT_GT(PelkoLoadListener::Instance()->Timer(), before + 0.9f);
}

}  // namespace
}  // namespace JigsawTests
