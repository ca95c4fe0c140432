/*
 * Fills the gallery, daily, theme, category and backup data from a local server, takes a snapshot
 * of what a screen would read, and checks that snapshot after something goes wrong. The restart
 * tests write the caches at a save point, boot again and compare, once with the server gone and
 * once with damaged files. The other tests switch the server to hostile replies, or to a
 * certificate of another issuer, and check the answer codes as well as the data. Hostile settings
 * belong to the running server and stay until they are set again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/globals/PathDefine.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/net/NetHelper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/TextureLoadManager.h"
#include "tests/data/support/ContentProxyFixture.h"

namespace ContentDataTests {
namespace {

// What the content proxies show: the lists and records a screen would read.
struct Shown {
    std::vector<std::string> gallery;
    std::vector<std::string> daily;
    std::vector<std::string> themes;
    std::vector<std::string> categories;
    // Whether the one picture that LoadEverything asks for by name can be found.
    bool backupPicture = false;

    // Compares each field, and the lists with their order, so a reordered list counts as a change.
    // A new field also has to be filled in Now, or it compares equal whatever the proxies hold.
    bool operator==(const Shown&) const = default;
};

class ContentCachesTest : public ContentProxyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }
    // Loads a page of every list, a category table and a picture by name.
    void LoadEverything() {
        // The refresh comes first because the next page needs a loaded one to continue from. A
        // failed ASSERT here ends only this helper, not the test that called it, which is one
        // reason the tests check their snapshot for content.
        ASSERT_EQ(RefreshGallery(), Code::Success);
        ASSERT_EQ(NextGalleryPage(), Code::Success);
        ASSERT_EQ(Await([&](auto done) { Daily().LoadPictureListByPullDown(done); }), Code::Success);
        ASSERT_EQ(Await([&](auto done) { Themes().LoadFeatureConfigDataByPullDown(done); }), Code::Success);
        ASSERT_EQ(Await([](auto done) { NetHelper::RequestRemoteConfig(done); }), Code::Success);
        // The request answers with a code and the pictures, while Await wants a callback taking
        // the code alone; the inner lambda drops the pictures.
        ASSERT_EQ(Await([&](auto done) {
                      Backup().RequestMultiPictureConfig({"art_truchet_01"},
                                                         [done](Code code, const auto&) { done(code); });
                  }),
                  Code::Success);
    }
    // Copies names and ids instead of keeping the proxies' records, so a snapshot stays valid
    // across RestartRun. The gallery part covers class 0 alone, the main list.
    Shown Now() {
        Shown shown;
        shown.gallery = GalleryNames(0);
        shown.daily = Daily().GetPictureList();
        for (const auto& theme : Themes().GetFeatureConfigList()) {
            shown.themes.push_back(theme->featureId);
        }
        for (const PictureClass& picClass : Gallery().GetAllPicClass()) {
            shown.categories.push_back(picClass.name);
        }
        shown.backupPicture = Backup().GetPictureData("art_truchet_01") != nullptr;
        return shown;
    }
    // The theme picture cache is the one path built with GetNetPicConfigSavePath. A cache added to
    // one of these proxies needs its path here to be covered by the save point check.
    static std::vector<std::string> CacheFiles() {
        return {PathDefine::GetNewConfigSavePath(NetPictureDataProxy::kClassCacheName),
                PathDefine::GetNewConfigSavePath(NetPictureDataProxy::kPictureCacheName),
                PathDefine::GetNewConfigSavePath(NetPictureDataProxy::kCategoryCacheName),
                PathDefine::GetNewConfigSavePath(NetDailyDataProxy::kListCacheName),
                PathDefine::GetNewConfigSavePath(NetDailyDataProxy::kPictureCacheName),
                PathDefine::GetNewConfigSavePath(NetFeatureDataProxy::kListCacheName),
                PathDefine::GetNetPicConfigSavePath(NetFeatureDataProxy::kPictureCacheName),
                PathDefine::GetNewConfigSavePath(NetBackupPictureDataProxy::kCacheName)};
    }
};

TEST_F(ContentCachesTest, CachesWrittenAtASavePointAreShownAfterARestartWithoutTheServer) {
    LoadEverything();
    Shown before = Now();
    // Two empty snapshots would compare equal after the restart, so each part must hold something
    // before the comparison means anything.
    ASSERT_FALSE(before.gallery.empty());
    ASSERT_FALSE(before.daily.empty());
    ASSERT_FALSE(before.themes.empty());
    ASSERT_EQ(before.categories.size(), 4u);
    ASSERT_TRUE(before.backupPicture);
    SavePoint();
    for (const std::string& file : CacheFiles()) {
        EXPECT_TRUE(KavoFramWork::FileUtil::Exists(file)) << file;
    }

    // Stopped before the restart, so whatever the new run shows has to come from the cache files.
    Server().Stop();
    RestartRun();
    BootContent();
    EXPECT_EQ(Now(), before);
    // The snapshot holds only names; this checks that the record behind a gallery name came back
    // too.
    EXPECT_NE(Gallery().GetNetPictureData(before.gallery.front()), nullptr);
    EXPECT_TRUE(Daily().GetDateRange().haveLocalData);

    // Without the server the lists stay as they are.
    EXPECT_EQ(RefreshGallery(), Code::Unknown);
    EXPECT_EQ(Await([&](auto done) { Daily().LoadPictureListByPullDown(done); }), Code::Unknown);
    // The list is full of cached days, yet they do not count as a loaded window to continue from.
    // That is why the answer is DataIsUnload and not the Unknown of a failed request.
    EXPECT_EQ(Await([&](auto done) { Daily().LoadPictureListByScrollUp(done); }), Code::DataIsUnload);
    EXPECT_EQ(Now(), before);
}

// Two caches are spoiled after they were written: the class list with text that is not valid JSON,
// the theme list with three stray bytes. Each affects only its own proxy, and the spoiled file is
// kept under its name plus ".bad".
TEST_F(ContentCachesTest, ADamagedCacheIsMovedAsideAndTheProxyStartsEmpty) {
    LoadEverything();
    SavePoint();
    std::string classes = PathDefine::GetNewConfigSavePath(NetPictureDataProxy::kClassCacheName);
    std::string themes = PathDefine::GetNewConfigSavePath(NetFeatureDataProxy::kListCacheName);
    ASSERT_TRUE(KavoFramWork::FileUtil::WriteAllText(classes, "{ not json"));
    ASSERT_TRUE(KavoFramWork::FileUtil::WriteAllBytes(themes, KavoFramWork::Bytes{'x', '?', '!'}, false));
    RestartRun();
    BootContent();
    EXPECT_TRUE(GalleryNames(0).empty());
    EXPECT_TRUE(Themes().GetFeatureConfigList().empty());
    EXPECT_FALSE(Daily().GetPictureList().empty()) << "the other caches still read";
    EXPECT_TRUE(std::filesystem::exists(classes + ".bad"));
    EXPECT_TRUE(std::filesystem::exists(themes + ".bad"));
    // The file has to be gone from its old place, so that the next boot does not stumble over it
    // again.
    EXPECT_FALSE(std::filesystem::exists(classes));
}

// Each hostile mode ends in its failure code, and what the proxies hold stays as it was.
TEST_F(ContentCachesTest, HostileRepliesLeaveTheDataUntouched) {
    LoadEverything();
    Shown before = Now();
    SavePoint();
    // Makes the slow mode, with its delay of 3000 ms, run into the time limit, and keeps the
    // stalled one from holding up the test.
    ShortenWebTimeouts(1.0);
    // One expected code for each kind of request, since they can differ: garbage JSON is
    // GameDataError for the two lists but Unknown for pictures asked for by name.
    struct Case {
        const char* mode;
        ContentTools::HostileModes hostile;
        Code gallery;
        Code daily;
        Code picture;
    };
    const Case cases[] = {
        {"garbage JSON", {.garbageJson = true}, Code::GameDataError, Code::GameDataError, Code::Unknown},
        {"invalid dates",
         {.invalidDates = true},
         Code::GameDataError,
         Code::GameDataError,
         Code::GameDataError},
        {"slow", {.slowMs = 3000}, Code::Timeout, Code::Timeout, Code::Timeout},
        {"stall", {.stall = true}, Code::Timeout, Code::Timeout, Code::Timeout},
    };
    for (const Case& c : cases) {
        Server().SetHostile(c.hostile);
        EXPECT_EQ(Await([&](auto done) {
                      Gallery().LoadPictureListByScrollUp(0, [done](Code code, int, auto) { done(code); });
                  }),
                  c.gallery)
            << c.mode;
        EXPECT_EQ(Await([&](auto done) { Daily().LoadPictureListByPullDown(done); }), c.daily) << c.mode;
        EXPECT_EQ(Await([&](auto done) {
                      Backup().RequestMultiPictureConfig({"art_quilt_01"},
                                                         [done](Code code, const auto&) { done(code); });
                  }),
                  c.picture)
            << c.mode;
        EXPECT_EQ(Now().gallery, before.gallery) << c.mode;
        EXPECT_EQ(Now().daily, before.daily) << c.mode;
        // LoadEverything fetched art_truchet_01 and not this picture, so finding it here would
        // mean that a bad reply had been stored.
        EXPECT_EQ(Backup().GetPictureData("art_quilt_01"), nullptr) << c.mode;
        // Without the pause that follows, the next mode's picture request would meet the cool-down
        // of this one and answer with the wrong code.
        Server().SetHostile({});
        Step(60 * 301);  // past the cool-down a bad picture reply starts
    }
}

// The list request succeeds even with both modes on, because the bad MD5 values are ordinary data
// in the reply. They do harm only when a file is downloaded and compared. The two modes are then
// used one at a time, so that each failure has one cause.
TEST_F(ContentCachesTest, WrongMd5sRefuseTheDownloadAndCutFilesFail) {
    Server().SetHostile({.truncate = true, .wrongMd5 = true});
    ASSERT_EQ(RefreshGallery(), Code::Success);
    std::vector<std::string> names = GalleryNames(0);
    ASSERT_FALSE(names.empty());
    // The tables hold what the server said; a download then fails the table's check, or comes cut.
    std::optional<std::string> md5 =
        Get<MD5ConfigDataProxy>()->GetNetPicMD5(names.front(), KavoFramWork::PicMD5Type::Icon_Medium);
    ASSERT_EQ(md5, "0123456789abcdef0123456789abcdef");
    // Taken while the list is fresh, for the address of the cut download at the end.
    std::optional<PicAssetConfig> files = DataHelper::GetPicAssetConfig(names.front());
    ASSERT_TRUE(files.has_value());
    // Truncation is off here: the thumbnail arrives whole, and the MD5 comparison alone can refuse
    // it.
    Server().SetHostile({.wrongMd5 = true});
    DataManager::ConnectLoaders();
    std::optional<KavoFramWork::LoadResultType> result;
    KavoFramWork::TextureLoadManager::Instance()->LoadPicture(
        names.front(), KavoFramWork::PicTextureType::NoPaint_Low, KavoFramWork::LoadPriority::Normal,
        KavoFramWork::TextureLoadManager::FinishCallback::From(
            [&result](const KavoFramWork::TextureLoadManager::Entry& entry,
                      KavoFramWork::LoadResultType answer, int) {
                result = answer;
                // The entry can be null, and one that is handed over has to be released by the
                // callback.
                if (entry) {
                    entry->Release();
                }
            }),
        0);
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, KavoFramWork::LoadResultType::Failed) << "the thumbnail's MD5 is not the table's";
    std::optional<std::string> file =
        PathDefine::GetPicTexturePath(names.front(), KavoFramWork::PicTextureType::NoPaint_Low);
    ASSERT_TRUE(file);
    EXPECT_FALSE(KavoFramWork::FileUtil::Exists(*file)) << "nothing is cached";
    Server().SetHostile({.truncate = true});
    // Fetches the file directly instead of through the texture loader, so the failure is that of
    // the shortened transfer and not of the MD5 table.
    auto cut = Download(files->binBinUrl);
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->IsSuccess());
}

// A bad id costs its own entry, not the page: all three lists answer Success and keep their good
// entries. What is dropped must not be reachable by name either, neither as a theme nor as a
// picture's files.
TEST_F(ContentCachesTest, IdsThatWouldLeaveTheirFolderAreDroppedAndTheRestIsApplied) {
    Server().SetHostile({.badIds = true});
    ASSERT_EQ(RefreshGallery(), Code::Success);
    ASSERT_EQ(Await([&](auto done) { Daily().LoadPictureListByPullDown(done); }), Code::Success);
    ASSERT_EQ(Await([&](auto done) { Themes().LoadFeatureConfigDataByPullDown(done); }), Code::Success);
    // An empty list would pass the loop below without checking a name.
    ASSERT_FALSE(GalleryNames(0).empty());
    for (const std::string& name : GalleryNames(0)) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
    for (const std::string& name : Daily().GetPictureList()) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
    EXPECT_EQ(Themes().GetFeatureConfig("../theme"), nullptr);
    // Five is also what a refresh brings from the well-behaved server, so no good picture was lost
    // along with the bad ones.
    EXPECT_EQ(Daily().GetPictureList().size(), 5u);
    EXPECT_FALSE(DataHelper::GetPicAssetConfig("../escape").has_value());
}

// Loads everything from the accepted server first, then starts one whose certificate comes from a
// different issuer. Refreshes fail with Unknown and the loaded data stays.
TEST_F(ContentCachesTest, AServerOfAnUnknownCaChangesNothing) {
    LoadEverything();
    Shown before = Now();
    TestSupport::TestCertificates stranger(m_CertFolder.Path(), "stranger");
    auto files = stranger.IssueServer("stranger-server", {"127.0.0.1"});
    ASSERT_TRUE(files);
    Options().certFile = files->certPath;
    Options().keyFile = files->keyPath;
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(RefreshGallery(), Code::Unknown);
    EXPECT_EQ(Await([&](auto done) { Daily().LoadPictureListByPullDown(done); }), Code::Unknown);
    EXPECT_EQ(Now(), before);
    // The count is that of the new server, since LoadEverything's requests went to the earlier
    // one. Zero means that the connection was given up before a request was sent over it.
    EXPECT_EQ(Server().RequestCount(), 0u);
}

}  // namespace
}  // namespace ContentDataTests
