/*
 * Follows the jigsaw controller through whole loads: from the cache or the network, through the
 * reported stages, to a ready board or a failed init finish. Each test prepares the cache and the
 * fake data source, enters a game and compares the steps and results the fixture collected with
 * the files on disk. Further tests cover what outlives a load, namely the derived images, the
 * cached download and the mask set, and the abort during a download. The collected lists grow from
 * load to load, so tests that enter twice clear those they compare.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/ThreadPool.h"
#include "engine/render/ObjectWatch.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/PicTextureType.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/tile/PZPieceMaskArray.h"
#include "tests/game/jigsaw/GameEntryFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/content_common/PictureFile.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using KavoFramWork::Bytes;
using KavoFramWork::PicTextureType;
using Stage = EnterJigsawGameStepStatus;

class ControllerLoadTest : public GameEntryFixture {
protected:
    // Reduces the reported steps to the order of stages: neighbours with the same status become
    // one entry, so several progress reports within one stage do not matter. A stage that came
    // back later would be listed again.
    std::vector<Stage> Stages() const {
        std::vector<Stage> stages;
        for (const GameProcessChangedArgs& args : loadSteps) {
            if (stages.empty() || stages.back() != args.status) {
                stages.push_back(args.status);
            }
        }
        return stages;
    }
    static std::string CachePath(const std::string& picName) {
        return *PelkoPathDefine::GetJpicSavePath(picName);
    }
    // The state every failed load has to leave: the entry ended, a last step of None at full
    // progress, no current game and no board. initResults is compared as a whole, so results of an
    // earlier load have to be cleared before the entry.
    void ExpectFailedLoad() {
        EXPECT_TRUE(EntryEnded());
        EXPECT_FALSE(EntrySucceeded());
        EXPECT_EQ(initResults, std::vector<bool>{false});
        ASSERT_FALSE(loadSteps.empty());
        EXPECT_EQ(loadSteps.back().status, Stage::None);
        EXPECT_FLOAT_EQ(loadSteps.back().progress, 1.0f);
        EXPECT_EQ(Games().CurGame(), KGame::None);
        EXPECT_EQ(Board().currentState(), GameState::None) << "no blank board";
    }
};

TEST_F(ControllerLoadTest, ACachedPictureLoadsWithRisingProgressAndItsDefaultTrayOrder) {
    // The header carries the tray order 35, 0, 7, deliberately unsorted: the board has to hand it
    // on as it stands. 35 is the highest id of a board with 36 tiles.
    Cache("pic_cached", PictureFile(Header(2, {35, 0, 7})));
    Enter("pic_cached");
    ASSERT_TRUE(EntrySucceeded());
    EXPECT_EQ(Stages(), (std::vector<Stage>{Stage::Begin, Stage::LoadFromLocal, Stage::AsyncRun}));
    EXPECT_FLOAT_EQ(loadSteps[1].progress, 0.9f);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // A sorted list may hold equal neighbours, so the check above would let the end be reported
    // twice; this one allows a single 1.0.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
    EXPECT_EQ(Games().CurGame(), KGame::Jigsaw);
    EXPECT_EQ(Board().currentState(), GameState::Ready);
    EXPECT_EQ(Board().AllTiles().size(), 36u);
    ASSERT_TRUE(Board().GetFirstArray());
    EXPECT_EQ(*Board().GetFirstArray(), (std::vector<int>{35, 0, 7}));
    Step(4);
    EXPECT_EQ(initResults, std::vector<bool>{true});
    EXPECT_TRUE(Camera().GetCamera()->IsActiveAndEnabled());
}

TEST_F(ControllerLoadTest, TheDerivedImagesAreWrittenOnceAndARecordWithAnEmptyTrayGivesNoFirstIds) {
    Cache("pic_derived", PictureFile(Header(2, {1, 2, 3})));
    Enter("pic_derived");
    ASSERT_TRUE(EntrySucceeded());
    Step(4);                                  // made once the board stands, not beside its load
    // Has to come after the steps: before them the pool may have no job yet, and the wait would
    // end with nothing written.
    Engine::ThreadPool::Shared().WaitIdle();  // encoded and written on a worker
    std::string low = *data->GetPicTexturePath("pic_derived", PicTextureType::Paint_Low);
    std::string original = *data->GetPicTexturePath("pic_derived", PicTextureType::Paint_Ori);
    ASSERT_TRUE(std::filesystem::exists(low));
    ASSERT_TRUE(std::filesystem::exists(original));
    Engine::Texture2D* image =
        KavoFramWork::FileUtil::BytesToTexture2D(*KavoFramWork::FileUtil::ReadAllBytes(low), 2, 2);
    // The 2 x 2 passed to the loader is not the size that comes back; the widths 800 and 2048 have
    // to come from the files.
    EXPECT_EQ(image->GetWidth(), 800);
    image = KavoFramWork::FileUtil::BytesToTexture2D(*KavoFramWork::FileUtil::ReadAllBytes(original), 2, 2);
    EXPECT_EQ(image->GetWidth(), 2048);
    auto written = std::filesystem::last_write_time(low);

    Step(4);
    Board().SaveRecordData(RecordReason::BackToMain, false);  // no tray is shown: empty tray list
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    ASSERT_EQ(Games().CurGame(), KGame::None);
    Enter("pic_derived");
    ASSERT_TRUE(EntrySucceeded());
    EXPECT_EQ(std::filesystem::last_write_time(low), written) << "a second load writes nothing";
    // The picture's header still lists 1, 2 and 3. Once a record exists it decides, even with an
    // empty tray list, so the header's order does not come back.
    EXPECT_FALSE(Board().GetFirstArray()) << "a record with an empty tray list never falls back";
}

TEST_F(ControllerLoadTest, ADownloadIsCachedAndRecordedOnceAndADirtyPictureAsksForItsConfigurationFirst) {
    Bytes file = PictureFile(2);
    Serve("pic_net", file);
    // Taken from the very bytes that are served, because a download whose MD5 differs from this
    // one fails the load and is not cached.
    data->netMD5["pic_net"] = *KavoFramWork::MD5Helper::ComputeMD5FromBytes(file, false);
    Enter("pic_net");
    ASSERT_TRUE(EntrySucceeded());
    EXPECT_EQ(Stages(), (std::vector<Stage>{Stage::Begin, Stage::DownFromNet, Stage::AsyncRun}));
    EXPECT_EQ(data->configRequests, 0) << "the address was known";
    EXPECT_EQ(data->recordedMD5, std::vector<std::string>{"pic_net"});
    Engine::ThreadPool::Shared().WaitIdle();  // written on a worker
    EXPECT_EQ(*KavoFramWork::FileUtil::ReadAllBytes(CachePath("pic_net")), file);
    Step(4);
    Games().TryExitGame(ExitGameReason::ReturnMenu);

    // Dirty: downloaded again through a configuration request, although the file is cached.
    data->dirty.insert("pic_net");
    // Without this, Stages() would still begin with the first load and its second entry would say
    // nothing about this one.
    loadSteps.clear();
    Enter("pic_net");
    ASSERT_TRUE(EntrySucceeded());
    EXPECT_EQ(data->configRequests, 1);
    EXPECT_EQ(Stages()[1], Stage::DownFromNet);
    EXPECT_FALSE(data->dirty.contains("pic_net")) << "the mark goes once the download succeeded";
}

TEST_F(ControllerLoadTest, TheMaskSetStaysForTheNextGameOfItsSizeAndAnotherSizeFreesIt) {
    Cache("pic_masks", PictureFile(2));
    Enter("pic_masks");
    ASSERT_TRUE(EntrySucceeded());
    ASSERT_NE(Board().CurMaskArray(), nullptr);
    Engine::ObjectWatch first(*Board().CurMaskArray());
    // Kept only to compare addresses. Whether the set still exists is asked of the ObjectWatch,
    // since a bare pointer cannot tell.
    const PZPieceMaskArray* firstSet = Board().CurMaskArray();
    Step(4);
    Games().TryExitGame(ExitGameReason::ReturnMenu);
    Step(2);
    EXPECT_TRUE(first.IsAlive()) << "kept after leaving";

    Enter("pic_masks");
    ASSERT_TRUE(EntrySucceeded());
    EXPECT_EQ(Board().CurMaskArray(), firstSet) << "the same set, not decoded again";
    Step(4);
    Games().TryExitGame(ExitGameReason::ReturnMenu);

    // Another grid size needs other masks, so this entry replaces the kept set; the new one holds
    // one mask for each of the 8 x 8 = 64 tiles.
    Enter("pic_masks", PelkoMapSizeType::_64);
    ASSERT_TRUE(EntrySucceeded());
    Step(2);
    EXPECT_FALSE(first.IsAlive()) << "the set of the other size is freed";
    ASSERT_NE(Board().CurMaskArray(), nullptr);
    EXPECT_EQ(Board().CurMaskArray()->maskSpriteList.size(), 64u);
}

TEST_F(ControllerLoadTest, AnOutdatedFileIsFetchedAgainAndAWrongMD5CachesNothing) {
    Cache("pic_md5", PictureFile(2));
    data->outdated.insert("pic_md5");
    // The served file differs from the cached one in its header, so the comparison at the end can
    // tell which of the two is on disk.
    Bytes served = PictureFile(Header(2, {5}));
    Serve("pic_md5", served);
    data->netMD5["pic_md5"] = "00000000000000000000000000000000";
    TestSupport::LogCapture log;
    Enter("pic_md5");
    // The cached file could still be read, but an outdated picture whose download does not match
    // its MD5 fails the load instead of falling back to the old file.
    ExpectFailedLoad();
    EXPECT_TRUE(data->recordedMD5.empty());
    EXPECT_NE(*KavoFramWork::FileUtil::ReadAllBytes(CachePath("pic_md5")), served) << "the old file stays";
}

TEST_F(ControllerLoadTest, FailedLoadsEndInAFailedInitFinish) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* logged;
    };
    // Each case breaks the load at a different point, from missing bytes over version, header and
    // payload to the container itself, and names a text that has to appear in the log. All of them
    // have to end in the same state.
    const Case cases[] = {
        {"no bytes: no cache, no address, the configuration request fails",
         [this] { data->configSucceeds = false; }, "bytes Is null!! "},
        {"version 1", [this] { Cache("pic_fail", PictureFile(1)); }, "不支持的图片解析模式 v1"},
        {"an unknown version", [this] { Cache("pic_fail", PictureFile(3)); }, "version 3"},
        {"a header of null", [this] { Cache("pic_fail", PictureFile(std::string("null"))); },
         "json Info serialize error"},
        {"a payload cut inside the image length",
         [this] { Cache("pic_fail", ContentTools::PictureFile::Pack(Header(2), {}, 1, {})); },
         "bin 解析失败"},
        {"an image that does not decode",
         [this] { Cache("pic_fail", ContentTools::PictureFile::Pack(Header(2), Bytes(300, 0x42), 1, {})); },
         "the image does not decode"},
        {"a container that does not hold together",
         [this] {
             Cache("pic_fail", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});
         },
         "DecodeBundleBytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadSteps.clear();
        initResults.clear();
        // The reset and the removal come before prepare: the first case switches the configuration
        // off, and a file left by the case before would be loaded instead of the one meant here.
        data->configSucceeds = true;
        std::filesystem::remove(CachePath("pic_fail"));
        c.prepare();
        TestSupport::LogCapture log;
        Enter("pic_fail");
        ExpectFailedLoad();
        // Only the text is fixed; the failures may be logged at different levels.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged) ||
                    log.Contains(Engine::LogLevel::Info, c.logged) ||
                    log.Contains(Engine::LogLevel::Warning, c.logged));
        Step(4);
    }
}

TEST_F(ControllerLoadTest, AnAbortIsTakenOnlyWhileDownloadingAndEndsTheLoad) {
    Cache("pic_local", PictureFile(2));
    // Called directly instead of through Enter, which comes back only when the entry has ended and
    // would leave no moment for an abort.
    Games().TryEnterGame("pic_local", PelkoMapSizeType::_36, true);
    EXPECT_FALSE(Games().TryAbortGame()) << "not downloading";
    StepUntilInRealTime([this] { return !Games().IsInEnterProcess(); }, true);
    Step(4);
    Games().TryExitGame(ExitGameReason::ReturnMenu);

    data->knownUrls.insert("stall");
    // The first load left a true in the list, and the check below expects a single false.
    initResults.clear();
    Games().TryEnterGame("stall", PelkoMapSizeType::_36, true);
    StepUntilInRealTime([this] { return Controller().EnterStatus() == Stage::DownFromNet; }, true);
    ASSERT_TRUE(Games().TryAbortGame());
    EXPECT_EQ(Games().CurGame(), KGame::None) << "at once";
    EXPECT_TRUE(Games().IsInEnterProcess()) << "the entry still ends later";
    TestSupport::LogCapture log;
    // The abort clears the current game at once, but the running entry still has to come to its
    // end. It does so like other failed loads: without bytes, with one failed init finish and with
    // nothing cached.
    StepUntilInRealTime([this] { return !Games().IsInEnterProcess(); }, true);
    EXPECT_EQ(initResults, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "bytes Is null!! "));
    EXPECT_FALSE(std::filesystem::exists(CachePath("stall")));
}

}  // namespace
}  // namespace JigsawTests
