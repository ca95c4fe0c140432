/*
 * Checks when the board's record is written by itself and when it is kept or deleted. The fixture
 * enters a game from a cached picture; a test then changes the board, steps game time and reads
 * the record back from disk. Saving has two parts: the auto-saver hands the record over, and the
 * save committer lands it in real time, so the helpers wait for the committer before they look at
 * the file. The last test follows the load listener through a failed load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/core/kernel/GameSystem.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "game/jigsaw/board/PelkoBoardHints.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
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
    // The picture has to be cached before Enter, which loads it from there. The four steps get
    // past the frames right after a load, in which the controller still counts as loading and
    // refuses an exit.
    AutoSaveTest() {
        Cache("pic_auto", PictureFile(2));
        Enter("pic_auto");
        Step(4);
    }
    // The drag ends where it began, so it is the release, not the movement, that completes the
    // tile from its small offset of 0.2.
    void DropHome(int id) {
        Spawn(id, HomeOf(id, {0.2f, 0, 0}));
        DragTileTo(id, Tile(id)->GetPosition(), 1);
        StepSeconds(0.2f);
    }
    static void GameSystemPause() { KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(true); }
    static std::string RecordPath() { return *PelkoPathDefine::GetJigsawRecordDataPath("pic_auto"); }
    // Whether the record is on disk once what the save committer has started has landed.
    bool RecordExists() {
        Landed();
        return std::filesystem::exists(RecordPath());
    }
    // Steps until everything handed to the save committer has landed.
    void Landed() {
        KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Instance();
        // ASSERT_TRUE leaves only this helper: after a timeout the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(StepUntilInRealTime([committer] { return !committer->IsPending(); }, true));
    }
    // The record as it is on disk once the commit started has landed.
    std::unique_ptr<PelkoRecordData> OnDisk() {
        KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Instance();
        // Waits only for a commit that is already running, not for IsPending as Landed does.
        // Waiting for pending work as well would hide a save that had not started within the
        // second, which is what the callers test.
        EXPECT_TRUE(StepUntilInRealTime([committer] { return !committer->IsCommitting(); }, false));
        std::ifstream file(RecordPath(), std::ios::binary);
        KavoFramWork::Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The file holds the record encoded; DecodeBytes turns the buffer back into JSON text in
        // place, so it has to run before the parsing.
        PelkoUtil::DecodeBytes(bytes);
        return KavoFramWork::JsonHelper::ToObject<PelkoRecordData>(std::string(bytes.begin(), bytes.end()));
    }
};

bool Has(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Loose(const PelkoRecordData& record, int id) {
    return std::any_of(record.idleTiles.begin(), record.idleTiles.end(),
                       [id](const RecordIdleTileInfo& tile) { return tile.id == id; });
}

// Every change of the board is on disk within the second of game time: a completion, a tile
// laid loose, one sent back to the tray, a hint; no change writes nothing.
TEST_F(AutoSaveTest, EveryChangeOfTheBoardLandsWithinTheSecond) {
    ASSERT_TRUE(EntrySucceeded());
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool(const PelkoRecordData&)> landed;
    };
    // The cases run in order on one board and build on each other. The third sends back the tile
    // 14 that the second laid loose, and the hint expects two finished tiles: tile 0 from the
    // first case and the one it places itself.
    const Case cases[] = {
        {"a completion", [this] { DropHome(0); },
         [](const PelkoRecordData& r) { return Has(r.finishedTiles, 0); }},
        {"a loose tile",
         [this] {
             Spawn(14, {0.5f, 0.5f, 0});
         },
         [](const PelkoRecordData& r) { return Loose(r, 14); }},
        {"a tile back to the tray", [this] { Board().DiscardTile(Tile(14)); },
         [](const PelkoRecordData& r) { return !Loose(r, 14) && !Has(r.finishedTiles, 14); }},
        {"a hint",  // shown once the camera has eased back (a fifth of a second)
         [this] {
             ASSERT_TRUE(Board().Hint());
             StepSeconds(PelkoBoardHints::kCameraResetSeconds + 0.05f);
         },
         [](const PelkoRecordData& r) { return r.finishedTiles.size() == 2; }},
    };
    for (const Case& c : cases) {
        c.change();
        StepSeconds(1.0f);
        std::unique_ptr<PelkoRecordData> record = OnDisk();
        ASSERT_NE(record, nullptr) << c.what;
        EXPECT_TRUE(c.landed(*record)) << c.what << ": " << KavoFramWork::JsonHelper::ToJson(*record);
    }
    StepSeconds(1.0f);  // the hint's move ends
    Landed();
    // Counted only after everything has landed; a commit left over from the hint would otherwise
    // start within the three quiet seconds and look like a save without a change.
    const std::uint64_t commits = KavoFramWork::SaveCommitter::Instance()->CommitsStarted();
    StepSeconds(3.0f);
    EXPECT_EQ(KavoFramWork::SaveCommitter::Instance()->CommitsStarted(), commits)
        << "nothing changed, nothing written";
}

TEST_F(AutoSaveTest, GoingToTheBackgroundSavesWhatChangedAndNothingElse) {
    GameSystemPause();
    EXPECT_EQ(Events().saves, 0) << "nothing changed since the load";
    Spawn(14, {0, 0, 0});
    GameSystemPause();
    // No frame is stepped between the change and this check, so the save has to come from the
    // pause itself and not from the auto-saver's timing.
    EXPECT_EQ(Events().saves, 1);
    EXPECT_TRUE(RecordExists());
}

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

TEST_F(AutoSaveTest, TheLoadListenerKeepsTheLastStepOfAFailedLoadAndTimesIt) {
    EXPECT_EQ(PelkoLoadListener::Instance()->Status(), EnterJigsawGameStepStatus::None)
        << "a success ends it";
    EXPECT_TRUE(PelkoLoadListener::Instance()->LoadFromLocal());
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    // The picture is not cached and its configuration request fails, so the load gets as far as
    // DownFromNet and ends there. The listener has to keep that step instead of going back to
    // None, as it does after a success.
    data->configSucceeds = false;
    Enter("pic_unknown");
    ASSERT_FALSE(EntrySucceeded());
    EXPECT_EQ(PelkoLoadListener::Instance()->Status(), EnterJigsawGameStepStatus::DownFromNet);
    float before = PelkoLoadListener::Instance()->Timer();
    StepSeconds(1.0f);
    // The timer runs on after the failure: one second of steps has to add more than 0.9, with the
    // last tenth left as tolerance.
    EXPECT_GT(PelkoLoadListener::Instance()->Timer(), before + 0.9f);
}

}  // namespace
}  // namespace JigsawTests
