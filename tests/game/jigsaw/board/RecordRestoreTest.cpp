/*
 * Checks the way of a jigsaw table into a saved record and back: what a save stores, when it is
 * skipped, and how a later LayOut rebuilds the board. The tests either play on the board, save and
 * read the result with Saved, or build a PelkoRecordData by hand with Loose and lay the board out
 * from it. They share the single SaveCommitter, whose clock the fixture fixes before a test
 * begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/persistence/SaveCommitter.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "tests/game/jigsaw/JigsawFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame::Pelko;
using Engine::Vector3;

// An offset from a tile's home. Its length is about 3.5, far beyond the 0.9 at which a 6 x 6 board
// snaps a tile home, and two neighbours given the same offset still fit each other.
constexpr Vector3 kAway{2.5f, 2.5f, 0};

class RecordRestoreTest : public JigsawFixture {
protected:
    // The save committer lands only when asked, so that the saves counted are the test's own.
    RecordRestoreTest() {
        Committer().SetClock([] { return 0.0; });
    }
    static KavoFramWork::SaveCommitter& Committer() { return *KavoFramWork::SaveCommitter::Instance(); }
    // The zero duration completes the tile at once; the test that needs a tile still on its way
    // home passes 0.5f instead.
    void Complete(int id) { Board().Rules().CompleteTile(Spawn(id, HomeOf(id)), 0.0f, nullptr, true); }
    std::shared_ptr<const PelkoRecordData> Saved() const {
        return PelkoUtil::LoadRecordData("pic_test", PelkoMapSizeType::_36);
    }
    // A left or right of -1 means no neighbour on that side.
    static RecordIdleTileInfo Loose(int id, Vector3 pos, int order, int left = -1, int right = -1) {
        RecordIdleTileInfo info;
        info.id = id;
        info.pos = SVector3(pos);
        info.sortingOrder = order;
        info.left = left;
        info.right = right;
        return info;
    }
};

TEST_F(RecordRestoreTest, APlayedTableSavesReloadsAndRestoresAsItWas) {
    LayOut(PelkoMapSizeType::_36);
    Complete(0);
    Complete(1);
    Spawn(13, HomeOf(13, kAway));
    // Tile 14 stands 0.2 too far right to fit tile 13, close enough for the release to link the
    // two and slide it into place.
    Spawn(14, HomeOf(14, kAway + Vector3{0.2f, 0, 0}));
    DragTileTo(14, Tile(14)->GetPosition(), 1);  // links to 13
    StepSeconds(0.2f);
    Spawn(20, HomeOf(20, {-1, -3, 0}));
    Board().SaveRecordData(RecordReason::BackToMain, false);
    EXPECT_EQ(Events().saves, 1);
    std::shared_ptr<const PelkoRecordData> record = Saved();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->finishedTiles, (std::vector<int>{0, 1}));
    ASSERT_EQ(record->idleTiles.size(), 3u);
    EXPECT_EQ(record->idleTiles[1].left, 13);
    ASSERT_EQ(record->idleTileLinks.size(), 1u);
    EXPECT_EQ(record->idleTileLinks[0].ids, (std::vector<int>{13, 14}));

    Board().ExitAndResetData();
    LayOut(PelkoMapSizeType::_36, Saved());
    EXPECT_TRUE(Tile(0)->IsCompleted());
    EXPECT_TRUE(Tile(1)->IsShown());
    EXPECT_EQ(Tile(1)->renderSortingLayerName(), "JigsawNormal");
    ASSERT_EQ(Board().IdleTiles().size(), 3u);
    EXPECT_EQ(Board().IdleTiles()[0]->tileID, 13) << "the loose list keeps its saved order";
    EXPECT_EQ(Tile(14)->GetLink(TileNeighbourDirection::Left), Tile(13));
    EXPECT_LT(Vector3::Distance(Tile(14)->GetPosition(), HomeOf(14, kAway)), 1e-4f);
    // 36 tiles less 2 finished and 3 loose leave 31 in the tray.
    EXPECT_EQ(Board().RunTimeData()->RemainTiles().size(), 31u);
    EXPECT_FALSE(Tile(5)->IsShown()) << "tray tiles wait hidden";
}

TEST_F(RecordRestoreTest, StoredOrdersBecomeOneTwoThreeAndARestoredGroupDragsAsOne) {
    auto record = std::make_shared<PelkoRecordData>();
    record->picNameID = "pic_test";
    // The stored orders 5, 900 and 31000 only rank the tiles: 14 gets 1, 13 gets 2 and 15 gets 3.
    // The record sets no idleTileLinks, so the group has to come from the left and right ids.
    record->idleTiles = {Loose(13, {-1, 2, 0}, 900, -1, 14), Loose(14, {0.67f, 2, 0}, 5, 13, 15),
                         Loose(15, {2.33f, 2, 0}, 31000, 14, -1)};
    LayOut(PelkoMapSizeType::_36, record);
    EXPECT_EQ(Tile(14)->renderSortingOrder(), 1);
    EXPECT_EQ(Tile(13)->renderSortingOrder(), 2);
    EXPECT_EQ(Tile(15)->renderSortingOrder(), 3);
    // The drag shifts tile 13 by (-1, -2) and the group must follow: 14 goes from x 0.67 to -0.33
    // and 15 from 2.33 to 1.33.
    DragTileTo(13, {-2, 0, 0});
    EXPECT_EQ(Tile(13)->renderSortingOrder(), 4) << "the touched tile comes to the front first";
    EXPECT_LT(Vector3::Distance(Tile(15)->GetPosition(), {-2 + 3.33f, 0, 0}), 1e-3f) << "all three moved";
    EXPECT_LT(Vector3::Distance(Tile(14)->GetPosition(), {-2 + 1.67f, 0, 0}), 1e-3f);
}

TEST_F(RecordRestoreTest, BadEntriesAreSkippedAndLoosePositionsComeBackIntoThePlayArea) {
    auto record = std::make_shared<PelkoRecordData>();
    record->picNameID = "pic_test";
    // The second 0 is a duplicate, 99 and -4 lie outside 0 to 35, and 2 is also listed as loose,
    // which wins. Only tile 0 is left as finished.
    record->finishedTiles = {0, 0, 99, -4, 2};
    // A link is restored only between real grid neighbours. With six tiles to a row, 14 is row 2,
    // column 2, so its right neighbour is 15, while 21 sits in row 3, column 3.
    record->idleTiles = {Loose(14, {0, 0, 0}, 10, 13, 21),  // 13 is its left, 21 is no side of it
                         Loose(13, {-1.67f, 0, 0}, 11, -1, 14), Loose(14, {3, 3, 0}, 12),
                         Loose(2, {1, -2, 0}, 13),              // finished and loose: ends loose
                         Loose(21, {40, -90, 0}, 14, 14, -1)};  // far off the table
    LayOut(PelkoMapSizeType::_36, record);
    EXPECT_TRUE(Tile(0)->IsCompleted());
    EXPECT_FALSE(Tile(2)->IsCompleted());
    ASSERT_EQ(Board().IdleTiles().size(), 4u) << "14 once, 13, 2 and 21";
    EXPECT_EQ(Tile(14)->GetPosition(), Vector3(0, 0, 0)) << "the first entry of an id wins";
    EXPECT_EQ(Tile(14)->GetLink(TileNeighbourDirection::Left), Tile(13));
    EXPECT_EQ(Tile(14)->GetLink(TileNeighbourDirection::Right), nullptr) << "21 is not 14's right neighbour";
    EXPECT_FALSE(Tile(21)->HasLinks());
    EXPECT_TRUE(Tile(21)->IsInJigsawArea()) << "put back inside the play area";
    EXPECT_EQ(Board().RunTimeData()->FinishedTiles(), std::vector<int>{0});
    EXPECT_EQ(Board().RunTimeData()->TotalTilesCount(), 36);
}

TEST_F(RecordRestoreTest, SavesStoreWhereMovingTilesGoAndSkipUnchangedTables) {
    LayOut(PelkoMapSizeType::_36);
    Spawn(13, HomeOf(13, kAway));
    Spawn(14, HomeOf(14, kAway + Vector3{0.3f, 0.1f, 0}));
    Complete(0);
    Board().Rules().CompleteTile(Spawn(1, HomeOf(1, {0.2f, 0, 0})), 0.5f, nullptr, true);  // moving home
    DragTileTo(14, Tile(14)->GetPosition(), 1);  // 14 slides beside 13
    ASSERT_TRUE(Tile(14)->IsInMoveTween());
    ASSERT_TRUE(Tile(1)->IsInMoveTween());
    // Both tweens are still running here, so current positions would be places the tiles are only
    // passing through. The record must hold where they end: 14 fitted beside 13, and 1 already
    // among the finished.
    Board()._DoSaveRecordData(true, RecordReason::GameOperate);
    std::shared_ptr<const PelkoRecordData> record = Saved();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->finishedTiles, (std::vector<int>{0, 1})) << "a tile moving home counts as finished";
    ASSERT_EQ(record->idleTiles.size(), 2u);
    Vector3 stored = record->idleTiles[1].pos.ToVec3();
    EXPECT_LT(Vector3::Distance(stored, HomeOf(14, kAway)), 1e-4f) << "the end point of the link move";

    Board()._DoSaveRecordData(true, RecordReason::GameOperate);
    EXPECT_EQ(Events().saves, 1) << "nothing changed: the second save writes nothing";
    Board().SaveRecordData(RecordReason::BackToMain, false);
    EXPECT_EQ(Events().saves, 2) << "the back button saves anyway";
}

// A record that cannot be written stays pending (it is what the next read sees) and lands once
// the folder can be written again.
TEST_F(RecordRestoreTest, AFailedWriteKeepsTheRecordPendingUntilItLands) {
    LayOut(PelkoMapSizeType::_36);
    std::string folder = PelkoPathDefine::RecordDataFolderPath();
    std::filesystem::path blocker = folder.substr(0, folder.size() - 1);  // without the final "/"
    std::filesystem::remove_all(blocker);
    std::ofstream(blocker).close();  // a file where the folder should be
    Spawn(14, HomeOf(14, kAway));
    Board()._DoSaveRecordData(true, RecordReason::GameOperate);
    // The failed commit must not drop the record: Saved still reads it, and the later CommitNow
    // writes it without a new save.
    EXPECT_FALSE(Committer().CommitNow());
    EXPECT_EQ(Committer().LastFailure(), Engine::FileCommit::Failure::NotWritable);
    ASSERT_TRUE(Saved()) << "still pending";
    EXPECT_EQ(Saved()->idleTiles.size(), 1u);
    std::filesystem::remove(blocker);
    // Only the blocking file was removed, so the folder has to be created again for this write.
    EXPECT_TRUE(Committer().CommitNow());
    EXPECT_TRUE(std::filesystem::exists(*PelkoPathDefine::GetJigsawRecordDataPath("pic_test")));
}

}  // namespace
}  // namespace JigsawTests
