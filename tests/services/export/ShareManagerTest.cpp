/*
 * Exercises sharing from a stored low image to the file whose path the bridge receives.
 * ShareManager writes the bytes into the temporary-data folder under the picture's id and passes
 * that path on, so the tests compare file contents with recorded bridge calls. They also fix when
 * the caller's callback runs, what stamping does to the file type, and that a removed watermark
 * clears the matching cached video.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/bridge/SDKManager.h"
#include "services/export/ShareManager.h"
#include "tests/services/PictureFiles.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using KavoFramWork::PicTextureType;
using KestinGame::ShareManager;

class ShareManagerTest : public ServicesTestSupport::ServicesFixture {
protected:
    ShareManagerTest() : m_Pictures(Folder().Path() / "pictures") {}

    fs::path TempCache() const { return Folder().Path() / "_TempCacheData"; }
    // Picks the share requests out of everything the bridge recorded; the result is a copy and
    // does not grow with later shares.
    static std::vector<SDK::BridgeCall> Shares() {
        std::vector<SDK::BridgeCall> shares;
        for (const SDK::BridgeCall& call : SDK::SDKManager::Instance()->GetCalls()) {
            if (call.method == "DoSharePicture") {
                shares.push_back(call);
            }
        }
        return shares;
    }

    ServicesTestSupport::PictureFiles m_Pictures;
};

// The low image (a JPEG) is shared as a file named by the picture and its own type; sharing it
// again overwrites that file.
TEST_F(ShareManagerTest, TheLowImageIsSharedAsAFileNamedByItsContent) {
    // Write returns the bytes it stored, so the shared file can be compared byte for byte: the
    // image is not encoded again.
    const KavoFramWork::Bytes low = m_Pictures.Write("pic_1", PicTextureType::Paint_Low, 800);
    TestSupport::LogCapture log;
    ShareManager::Instance()->SharePicToSocial("pic_1", nullptr);
    const std::string file = (TempCache() / "pic_1.jpg").string();
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(file), low);
    EXPECT_EQ(Shares(), (std::vector<SDK::BridgeCall>{{"DoSharePicture", {file}}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "shared picture " + file));

    // The new content has the same id and type and so the same path: two shares are recorded, but
    // the folder still holds one file.
    const KavoFramWork::Bytes newer = m_Pictures.Write("pic_1", PicTextureType::Paint_Low, 400);
    ShareManager::Instance()->SharePicToSocial("pic_1", nullptr);
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(file), newer);
    EXPECT_EQ(Shares().size(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(TempCache()), fs::directory_iterator()), 1);
}

// With no id, no stored image or no bytes the callback is not called at all, not even with false,
// and no tip appears. A file that cannot be written is handled differently, as the next test
// shows.
TEST_F(ShareManagerTest, NothingIsSharedWithoutAPictureOrItsImage) {
    bool called = false;
    ShareManager::Instance()->SharePicToSocial("", [&called](bool) { called = true; });
    ShareManager::Instance()->SharePicToSocial("pic_9", [&called](bool) { called = true; });
    ShareManager::Instance()->_DoSharePicToSocial("pic_1", {}, false, [&called](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(Shares().empty());
    EXPECT_TRUE(Tips().shown.empty());
}

// The temporary-data folder cannot be made (a file has its name), or the id is no file name:
// nothing is shared, the player is told and the caller hears false.
TEST_F(ShareManagerTest, AShareFileThatCannotBeWrittenIsNotShared) {
    const KavoFramWork::Bytes low = m_Pictures.Write("pic_1", PicTextureType::Paint_Low, 800);
    // A plain file under the folder's name makes creating the folder fail.
    KavoFramWork::FileUtil::WriteAllBytes(TempCache().string(), KavoFramWork::Bytes{1}, false);
    std::vector<bool> answers;
    ShareManager::Instance()->SharePicToSocial("pic_1",
                                               [&answers](bool shared) { answers.push_back(shared); });
    // From _TempCacheData this id would climb two levels and land beside the test folder as
    // escape.jpg, the path checked at the end.
    ShareManager::Instance()->_DoSharePicToSocial("../../escape", low, false,
                                                  [&answers](bool shared) { answers.push_back(shared); });
    EXPECT_TRUE(Shares().empty());
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    ASSERT_EQ(Tips().shown.size(), 2u);
    EXPECT_EQ(Tips().shown[0].first, ShareManager::kShareFailedKey);
    EXPECT_FALSE(fs::exists(Folder().Path().parent_path() / "escape.jpg"));
}

TEST_F(ShareManagerTest, AStampedShareIsAPngFile) {
    const KavoFramWork::Bytes low = m_Pictures.Write("pic_1", PicTextureType::Paint_Low, 800);
    // The true asks for the stamp. The stamped picture is encoded anew as PNG, so it no longer
    // takes the .jpg name of its source.
    ShareManager::Instance()->SharePicToSocial("pic_1", true, nullptr);
    EXPECT_TRUE(fs::exists(TempCache() / "pic_1.png"));
    EXPECT_FALSE(fs::exists(TempCache() / "pic_1.jpg"));
    // Empty input stays empty, and bytes that are no image come back unchanged.
    EXPECT_EQ(ShareManager::Instance()->PaintWaterMark({}), KavoFramWork::Bytes{});
    const KavoFramWork::Bytes garbage{1, 2, 3, 4};
    TestSupport::LogCapture quiet;
    EXPECT_EQ(ShareManager::Instance()->PaintWaterMark(garbage), garbage);
}

TEST_F(ShareManagerTest, ARemovedWatermarkDeletesThePicturesCachedVideo) {
    // The manager has to exist before the event is raised, because the deletion is its response to
    // that event.
    ShareManager::Instance();
    const fs::path video = Folder().Path() / "_VideoCache" / "pic_1.mp4";
    KavoFramWork::FileUtil::WriteAllBytes(video.string(), KavoFramWork::Bytes{1, 2}, false);
    // Raises the event the way the game would, with the picture's id in shared arguments.
    auto removed = [](const std::string& id) {
        auto args = std::make_shared<KestinGame::PicWatermarkRemovedArgs>();
        args->picNameID = id;
        KestinGame::GameResponse::Data::onPicWatermarkRemoved.Invoke(args);
    };
    // Another picture's id must leave the file alone; only the id in the file name decides.
    removed("pic_2");
    EXPECT_TRUE(fs::exists(video));
    removed("pic_1");
    EXPECT_FALSE(fs::exists(video));
}

}  // namespace
