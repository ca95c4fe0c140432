/*
 * Checks how a record is stored on disk and read back: PelkoUtil saves, loads and deletes,
 * PelkoPathDefine turns a picture id into a path, and SaveCommitter writes pending saves out. One
 * file serves one picture whatever the grid size, and an ordinary load answers only for the size
 * that was saved last. The enter parameter and LineCount are global state, on which the guide and
 * grid tests depend.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;

class RecordFileTest : public TestSupport::EngineFixture {
protected:
    // The enter parameter is global and outlives the fixture. Left at NewGuide by the guide test,
    // it would make later loads answer the guide record instead of the file.
    ~RecordFileTest() override { KGameSettings::jigsawEnterParam = PelkoEnterParam::Normal; }

    static PelkoRecordData Sample(PelkoMapSizeType size) {
        PelkoRecordData record;
        record.picNameID = "pic_a";
        record.mapSize = static_cast<int>(size);
        record.finishedTiles = {0, 5, 30};
        // The left id is not set, so that a test can see its default of -1 come back.
        RecordIdleTileInfo loose;
        loose.id = 7;
        loose.pos = SVector3(1.5f, -2.25f, 0);
        loose.sortingOrder = 41;
        loose.right = 8;
        record.idleTiles = {loose};
        record.idleTileLinks = {RecordIdleTileLinkInfo{{7, 8}}};
        record.uiTileArray = {1, 2, 3};
        return record;
    }
    static std::string PathOf(const std::string& id) { return *PelkoPathDefine::GetJigsawRecordDataPath(id); }
    // Puts bytes on disk past the saving code, so that loads can meet files no save would write.
    static void WriteRaw(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(RecordFileTest, ARecordReadsBackAtItsSizeAndTheFileIsScrambled) {
    PelkoRecordData saved = Sample(PelkoMapSizeType::_64);
    ASSERT_TRUE(PelkoUtil::SaveRecordData(&saved, PelkoMapSizeType::_64));
    // A successful save may still be pending; the commit puts it on disk, where the next lines
    // read the raw file.
    KavoFramWork::SaveCommitter::Instance()->CommitNow();
    std::optional<KavoFramWork::Bytes> bytes = KavoFramWork::FileUtil::ReadAllBytes(PathOf("pic_a"));
    ASSERT_TRUE(bytes);
    std::string raw(bytes->begin(), bytes->end());
    EXPECT_EQ(raw.find("picNameID"), std::string::npos) << "the JSON is stored XORed, not in the clear";

    std::unique_ptr<PelkoRecordData> loaded = PelkoUtil::LoadRecordData("pic_a", PelkoMapSizeType::_64);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->finishedTiles, saved.finishedTiles);
    ASSERT_EQ(loaded->idleTiles.size(), 1u);
    EXPECT_EQ(loaded->idleTiles[0].id, 7);
    EXPECT_FLOAT_EQ(loaded->idleTiles[0].pos.y, -2.25f);
    EXPECT_EQ(loaded->idleTiles[0].sortingOrder, 41);
    EXPECT_EQ(loaded->idleTiles[0].right, 8);
    EXPECT_EQ(loaded->idleTiles[0].left, -1);
    EXPECT_EQ(loaded->uiTileArray, saved.uiTileArray);

    // Another grid size finds nothing, and the file stays for the next save to replace.
    EXPECT_FALSE(PelkoUtil::LoadRecordData("pic_a", PelkoMapSizeType::_100));
    EXPECT_TRUE(std::filesystem::exists(PathOf("pic_a")));
    // Two sizes of one picture share the file: the last save counts.
    PelkoRecordData other = Sample(PelkoMapSizeType::_100);
    ASSERT_TRUE(PelkoUtil::SaveRecordData(&other, PelkoMapSizeType::_100));
    // No commit comes before these loads, so they must answer from the latest save even if it is
    // not on disk yet.
    EXPECT_TRUE(PelkoUtil::LoadRecordData("pic_a", PelkoMapSizeType::_100));
    EXPECT_FALSE(PelkoUtil::LoadRecordData("pic_a", PelkoMapSizeType::_64));
}

// An empty file and garbage are damage (our writes never leave either): no record, logged, and
// the file set aside so that the next save writes a good one.
TEST_F(RecordFileTest, AnEmptyOrGarbageFileIsNoRecordAndIsSetAside) {
    TestSupport::LogCapture log;
    WriteRaw(PathOf("pic_empty"), "");
    EXPECT_FALSE(PelkoUtil::LoadRecordData("pic_empty", PelkoMapSizeType::_36));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is damaged (it is empty)"));
    // The damaged file keeps its name with .bad added, which frees the old path.
    EXPECT_TRUE(std::filesystem::exists(PathOf("pic_empty") + ".bad"));

    WriteRaw(PathOf("pic_junk"), std::string("\x13\x99\x02{not json at all", 18));
    EXPECT_FALSE(PelkoUtil::LoadRecordData("pic_junk", PelkoMapSizeType::_36));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Serialize <PelkoRecordData> ToObject Error"));
    EXPECT_TRUE(std::filesystem::exists(PathOf("pic_junk") + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("pic_junk")));
    EXPECT_FALSE(PelkoUtil::LoadRecordData("pic_never_saved", PelkoMapSizeType::_36));
}

TEST_F(RecordFileTest, DeletingRemovesTheFileAndAMissingOneIsFine) {
    PelkoRecordData saved = Sample(PelkoMapSizeType::_36);
    ASSERT_TRUE(PelkoUtil::SaveRecordData(&saved, PelkoMapSizeType::_36));
    // The record may still be pending when the delete comes; after it no file may exist.
    PelkoUtil::DeleteRecordData("pic_a", PelkoMapSizeType::_36);
    EXPECT_FALSE(std::filesystem::exists(PathOf("pic_a")));
    PelkoUtil::DeleteRecordData("pic_a", PelkoMapSizeType::_36);
    PelkoUtil::DeleteRecordData("", PelkoMapSizeType::_36);
}

TEST_F(RecordFileTest, PictureIdsThatCannotBeFileNamesAreRefused) {
    // Folder separators, an empty id and a space are refused, both by the save and by
    // GetJpicSavePath.
    for (const char* id : {"../escape", "a/b", "", "has space"}) {
        PelkoRecordData record = Sample(PelkoMapSizeType::_36);
        record.picNameID = id;
        EXPECT_FALSE(PelkoUtil::SaveRecordData(&record, PelkoMapSizeType::_36)) << id;
        EXPECT_FALSE(PelkoPathDefine::GetJpicSavePath(id)) << id;
    }
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(PelkoPathDefine::RecordDataFolderPath()).parent_path() / "escape.jg"));
}

TEST_F(RecordFileTest, TheGuideEntryAnswersTheFixedGuideRecord) {
    KGameSettings::jigsawEnterParam = PelkoEnterParam::NewGuide;
    // In guide mode neither the id nor the size of 64 counts: a record of 36 tiles comes back.
    // Tiles 0, 1 and 6 wait in the tray and the other 33, from 2 to 35, are finished.
    std::unique_ptr<PelkoRecordData> guide = PelkoUtil::LoadRecordData("any", PelkoMapSizeType::_64);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->mapSize, 0);
    EXPECT_EQ(guide->uiTileArray, (std::vector<int>{0, 1, 6}));
    ASSERT_EQ(guide->finishedTiles.size(), 33u);
    EXPECT_EQ(guide->finishedTiles.front(), 2);
    EXPECT_EQ(guide->finishedTiles.back(), 35);
}

TEST_F(RecordFileTest, GridSidesAndEdgeTiles) {
    const std::pair<PelkoMapSizeType, int> sides[] = {
        {PelkoMapSizeType::_36, 6},   {PelkoMapSizeType::_64, 8},   {PelkoMapSizeType::_100, 10},
        {PelkoMapSizeType::_144, 12}, {PelkoMapSizeType::_225, 15}, {PelkoMapSizeType::_400, 20},
        {PelkoMapSizeType::_xxx, 8}};
    for (auto [size, side] : sides) {
        int x = 0;
        int y = 0;
        // This also sets KGameSettings::LineCount. IsEdge is given no side, so its answers hold
        // for the size set last: tile 7 is a corner at side 8 but an inner tile at side 6.
        PelkoUtil::GetTilesCount(size, x, y);
        EXPECT_EQ(x, side);
        EXPECT_EQ(y, side);
        EXPECT_EQ(KGameSettings::LineCount, side);
        // The four corners, for side 6 the ids 0, 5, 30 and 35. Side + 1, here 7, is the first
        // tile off the border.
        for (int id : {0, side - 1, side * (side - 1), side * side - 1}) {
            EXPECT_TRUE(PelkoUtil::IsEdge(id)) << side << ": " << id;
        }
        EXPECT_FALSE(PelkoUtil::IsEdge(side + 1)) << side;
    }
}

}  // namespace
}  // namespace JigsawTests
