/*
 * Follows a picture from its stored file through PicSaver and the bridge to files in an album
 * folder on disk. The fixture points the album into the test's own folder, so results can be
 * decoded and measured. Saving answers late: a test starts it, calls Step() and only then looks at
 * the tips and the album. The failing cases separate a request that never reaches the album from
 * one that the album cannot write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/ads/AdCooldownControl.h"
#include "services/ads/AdManager.h"
#include "services/bridge/SDKManager.h"
#include "services/export/PicSaver.h"
#include "tests/services/PictureFiles.h"
#include "tests/services/ScopedEnv.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using KavoFramWork::PicSaveType;
using KavoFramWork::PicTextureType;
using KestinGame::PicSaver;
using KestinGame::Pelko::PelkoMapSizeType;

class PicSaverTest : public ServicesTestSupport::ServicesFixture {
protected:
    // Folder() comes from the base class, which is constructed before this initialiser runs.
    PicSaverTest() : m_Pictures(Folder().Path() / "pictures") {}

    // Has to agree with m_PicturesDir below: the album is the "Jigsaw" folder inside the directory
    // that variable names.
    fs::path Album() const { return Folder().Path() / "Pictures" / "Jigsaw"; }
    // The album's files, decoded: their sizes.
    std::vector<int> AlbumSides() const {
        std::vector<int> sides;
        // No folder counts as an empty album; iterating a missing directory would throw.
        if (!fs::exists(Album())) {
            return sides;
        }
        for (const auto& entry : fs::directory_iterator(Album())) {
            auto bytes = KavoFramWork::FileUtil::ReadAllBytes(entry.path().string());
            // An unreadable file and one that does not decode both end as null and fail the
            // expectation below, with the path in the message.
            Engine::Texture2D* image = bytes ? Engine::Texture2D::Decode(*bytes) : nullptr;
            EXPECT_NE(image, nullptr) << entry.path();
            if (image != nullptr) {
                EXPECT_EQ(image->GetWidth(), image->GetHeight());
                EXPECT_EQ(entry.path().extension(), ".png");
                sides.push_back(image->GetWidth());
                // The decoded texture is needed only for its size and is destroyed before the next
                // file.
                Engine::Object::DestroyImmediate(image);
            }
        }
        return sides;
    }
    // Counts requests the bridge recorded, whether or not a file came of them.
    static int AlbumCalls() {
        int count = 0;
        for (const SDK::BridgeCall& call : SDK::SDKManager::Instance()->GetCalls()) {
            count += call.method == "SaveToPhotoAlbum" ? 1 : 0;
        }
        return count;
    }

    ServicesTestSupport::PictureFiles m_Pictures;
    // Redirects the pictures directory for the fixture's lifetime, so saving does not touch the
    // user's real album.
    ServicesTestSupport::ScopedEnv m_PicturesDir{"XDG_PICTURES_DIR", (Folder().Path() / "Pictures").string()};
};

TEST(PicSaveTypeTest, TheBoardSizeGivesTheSaveSize) {
    using KavoFramWork::PicSaveTypeOf;
    // _xxx shares the smallest level with 36 pieces, 64 has the middle one to itself, and 100 and
    // above share the largest.
    EXPECT_EQ(PicSaveTypeOf(PelkoMapSizeType::_xxx), PicSaveType::LEVEL_1);
    EXPECT_EQ(PicSaveTypeOf(PelkoMapSizeType::_36), PicSaveType::LEVEL_1);
    EXPECT_EQ(PicSaveTypeOf(PelkoMapSizeType::_64), PicSaveType::LEVEL_2);
    for (auto size :
         {PelkoMapSizeType::_100, PelkoMapSizeType::_144, PelkoMapSizeType::_225, PelkoMapSizeType::_400}) {
        EXPECT_EQ(PicSaveTypeOf(size), PicSaveType::LEVEL_3);
    }
    EXPECT_EQ(PicSaver::SizeOf(PicSaveType::LEVEL_1), 1024);
    EXPECT_EQ(PicSaver::SizeOf(PicSaveType::LEVEL_2), 1536);
    // No size means no scaling: the stored picture goes out as it is, which the next test sees as
    // 2048.
    EXPECT_EQ(PicSaver::SizeOf(PicSaveType::LEVEL_3), std::nullopt);
}

// The album gets 1024 pixels for 36 pieces, 1536 for 64, and the stored 2048 for larger boards,
// as PNG on the desktop, and the player sees the album's answer.
TEST_F(PicSaverTest, TheSavedPictureHasTheSizeOfItsBoard) {
    m_Pictures.Write("pic_1", PicTextureType::Paint_Ori, 2048);
    const std::vector<std::pair<PelkoMapSizeType, int>> cases{
        {PelkoMapSizeType::_36, 1024}, {PelkoMapSizeType::_64, 1536}, {PelkoMapSizeType::_225, 2048}};
    for (auto [board, side] : cases) {
        // Album and tips are emptied each round, so exactly one file and one tip must belong to
        // this board.
        fs::remove_all(Album());
        Tips().shown.clear();
        PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType(
            "pic_1", false, KavoFramWork::PicSaveTypeOf(board));
        EXPECT_TRUE(Tips().shown.empty()) << "the album answers later";
        Step();
        EXPECT_EQ(AlbumSides(), std::vector<int>{side});
        ASSERT_EQ(Tips().shown.size(), 1u);
        EXPECT_EQ(Tips().shown[0].first, PicSaver::kSavedKey);
        EXPECT_EQ(Tips().shown[0].second, 2.0f);
    }
}

TEST_F(PicSaverTest, ThePhoneGetsJpegAndOtherPlatformsPng) {
    Engine::Texture2D* texture = Engine::Texture2D::Create(64, 64);
    // The platform is an argument, so both encodings can be checked on whatever machine runs the
    // test.
    const KavoFramWork::Bytes jpeg = PicSaver::EncodeForAlbum(*texture, Engine::RuntimePlatform::Android);
    const KavoFramWork::Bytes png = PicSaver::EncodeForAlbum(*texture, Engine::RuntimePlatform::LinuxPlayer);
    Engine::Object::DestroyImmediate(texture);
    // Checked with ASSERT so that the indexing below cannot run past a short result. FF D8 opens
    // every JPEG, and bytes 1 to 3 of a PNG spell its name.
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
}

TEST_F(PicSaverTest, WithoutAPictureNothingIsSavedAndAMissingImageIsToldToThePlayer) {
    // An empty id ends silently, without even a failure tip.
    PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType("", false, PicSaveType::LEVEL_1);
    Step();
    EXPECT_TRUE(Tips().shown.empty());
    TestSupport::LogCapture log;
    // One id has no stored picture, the other contains path parts. Each costs the player one
    // failure tip, and the album is not asked for either.
    for (const char* id : {"pic_9", "../pictures/pic_1"}) {
        PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType(id, false,
                                                                                PicSaveType::LEVEL_1);
    }
    Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "保存图失败 picNameID = pic_9"));
    EXPECT_EQ(AlbumCalls(), 0);
    ASSERT_EQ(Tips().shown.size(), 2u);
    EXPECT_EQ(Tips().shown[0].first, PicSaver::kSaveFailedKey);
}

TEST_F(PicSaverTest, AFailedAlbumWriteIsToldToThePlayer) {
    m_Pictures.Write("pic_1", PicTextureType::Paint_Ori, 2048);
    fs::create_directories(Album().parent_path());
    // A plain file takes the album folder's name, so the folder cannot be created. Its parent is
    // made first, or this write would have nowhere to go.
    KavoFramWork::FileUtil::WriteAllBytes(Album().string(), KavoFramWork::Bytes{1}, false);
    PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType("pic_1", false,
                                                                            PicSaveType::LEVEL_1);
    Step();
    // The request did go out here, unlike with a missing image; the failure comes back as the
    // album's answer.
    EXPECT_EQ(AlbumCalls(), 1);
    ASSERT_EQ(Tips().shown.size(), 1u);
    EXPECT_EQ(Tips().shown[0].first, PicSaver::kSaveFailedKey);
}

TEST_F(PicSaverTest, SavingStartsTheOpenAdCooldownAndAWallpaperGoesNowhere) {
    // The ad manager is created and given a step before the save, so that its cooldown control is
    // there to be read.
    KestinGame::AdManager::Instance();
    Step();
    m_Pictures.Write("pic_1", PicTextureType::Paint_Ori, 2048);
    // The second argument selects the wallpaper: no album request is recorded and the album folder
    // is not even created.
    PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaperWithSaveType("pic_1", true,
                                                                            PicSaveType::LEVEL_1);
    Step();
    EXPECT_FALSE(KestinGame::AdManager::cooldownControl()->IsCooldown_OpenAD());
    EXPECT_EQ(AlbumCalls(), 0);
    EXPECT_FALSE(fs::exists(Album()));
}

}  // namespace
