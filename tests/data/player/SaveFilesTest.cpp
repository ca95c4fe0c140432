/*
 * Runs the same checks over the saved proxies: a change survives a restart through the proxy's
 * file, and a damaged file gives a fresh record while the bad one is set aside. SavedProxies is
 * the shared table, pairing each file name with a change and a test for that change. Both tests
 * follow the same path of change, SavePoint, RestartRun and Boot, then ask the table again. A
 * newly saved proxy is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/globals/PathDefine.h"
#include "data/language/TempData_LanguageConfig.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/md5/NetAssetDataProxy.h"
#include "data/player/DailyRewardDataProxy.h"
#include "data/player/DirtyDataProxy.h"
#include "data/player/PlayerDataProxy.h"
#include "data/player/UserPropDataProxy.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveFile.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using KavoFramWork::FileUtil;
using KavoFramWork::PicMD5Type;
using KavoFramWork::SaveFile;
using KavoFramWork::StringHelper;
using KestinGame::PropType;

// One saved proxy: its file name, a change made through the data layer, and whether the
// change is there (false for a fresh record).
struct SavedProxy {
    // The plain name; FileOf encrypts it to get the name used on disk.
    std::string fileName;
    std::function<void()> change;
    // Asks the data layer anew on each call, so it gives the loaded state after a restart and not
    // a remembered one.
    std::function<bool()> changed;
};

// The functions capture nothing, so a row holds no pointer into a run and can be used before and
// after a restart.
std::vector<SavedProxy> SavedProxies() {
    return {
        {"PlayerSaveData", [] { DataHelper::UnlockPic("p1"); }, [] { return DataHelper::IsPicUnlock("p1"); }},
        {"UserPropSaveData",
         [] { DataHelper::AddPropCount(PropType::Gem, -40, PropChangedReason::unlockPic, false, false); },
         [] { return DataHelper::GetPropCount(PropType::Gem) == 60; }},
        {"MD5ConfigData",
         [] {
             KavoFramWork::Bytes bytes{1, 2, 3};
             DataManager::Instance()->m_MD5ConfigDataProxy()->OnPicUpdateSuccess("p1", PicMD5Type::Image_Jpic,
                                                                                 &bytes);
         },
         [] {
             return DataManager::Instance()->m_MD5ConfigDataProxy()->HasLocalPicMD5("p1",
                                                                                    PicMD5Type::Image_Jpic);
         }},
        {"DailyRewardData", [] { DataHelper::OnShowDailyReward(); },
         [] { return DataHelper::GetDailyRewardStatusData().status == DaliyRewardStatus::Got; }},
        {"NetAssetData", [] { DataHelper::AddOrModifyUiImage("icon", "icons/icon.png"); },
         [] { return DataHelper::GetUiImageUrl("icon") == "icons/icon.png"; }},
        {"__DirtyData",
         [] {
             // Has to be set before the event below, whose handler moves the names into the stored
             // list.
             AppStatic::needReloadPicList_110 = {"p1"};
             KestinGame::GameResponse::Common::onDataInitFinish.Invoke(
                 std::make_shared<KestinGame::DataInitFinishArgs>());
         },
         [] { return DataHelper::CheckDataInDirtyData("p1"); }},
        {"LanguageData",
         [] {
             auto args = std::make_shared<KestinGame::FinishLoadLanguageConfigArgs>();
             args->config = std::make_shared<TempData_LanguageConfig>();
             args->config->dic = {{"k", "text"}};
             KestinGame::GameResponse::NetLoad::onFinishLoadLanguageConfig.Invoke(args);
         },
         [] { return DataHelper::GetLocalizationText("k") == "text"; }},
    };
}

std::string FileOf(const std::string& fileName) {
    return PathDefine::GetPlayerSavePath(StringHelper::Encrypt(fileName));
}

class SaveFilesTest : public DataFixture {};

TEST_F(SaveFilesTest, EveryProxyRoundTripsThroughItsFileAcrossARestart) {
    Boot();
    for (const SavedProxy& proxy : SavedProxies()) {
        // Checked before the change as well, since a test that is true from the start would prove
        // nothing about the file.
        ASSERT_FALSE(proxy.changed()) << proxy.fileName;
        proxy.change();
        ASSERT_TRUE(proxy.changed()) << proxy.fileName;
    }
    SavePoint();
    RestartRun();
    Boot();
    for (const SavedProxy& proxy : SavedProxies()) {
        EXPECT_TRUE(FileUtil::Exists(FileOf(proxy.fileName))) << proxy.fileName;
        EXPECT_TRUE(proxy.changed()) << proxy.fileName;
    }
}

TEST_F(SaveFilesTest, ADamagedFileGivesAFreshRecordAndIsMovedAside) {
    Boot();
    for (const SavedProxy& proxy : SavedProxies()) {
        // Saved first so that every file holds a real change. If a damaged file were still used in
        // some way, changed() would show it.
        proxy.change();
    }
    SavePoint();
    // Three kinds of damage: not scrambled text, text that does not decrypt, a record that does
    // not parse.
    std::vector<std::function<void(const std::string&)>> damages = {
        [](const std::string& path) {
            FileUtil::WriteAllBytes(path, {0xff, 0x00, 0x12}, false);
        },
        [](const std::string& path) { FileUtil::WriteAllText(path, "not a cipher text"); },
        [](const std::string& path) { SaveFile::WriteRecordText(path, R"(["a list, not a record"])"); },
    };
    // Each round starts from good files: the first from the save point above, the later ones from
    // the save at the end of the round before.
    for (std::size_t kind = 0; kind < damages.size(); ++kind) {
        RestartRun();
        for (const SavedProxy& proxy : SavedProxies()) {
            // Done between RestartRun and Boot, so that the next start is the first to read the
            // damaged file.
            damages[kind](FileOf(proxy.fileName));
            // Clears what the round before moved aside, so that the check below sees this round's
            // file. In the first round there may be none, and remove then just returns false.
            std::filesystem::remove(FileOf(proxy.fileName) + ".bad");
        }
        // Opened before Boot because the files are loaded, and the warnings logged, during the
        // start.
        TestSupport::LogCapture log;
        Boot();
        for (const SavedProxy& proxy : SavedProxies()) {
            EXPECT_FALSE(proxy.changed()) << proxy.fileName << " damage " << kind;
            EXPECT_TRUE(FileUtil::Exists(FileOf(proxy.fileName) + ".bad"))
                << proxy.fileName << " damage " << kind;
        }
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "moved aside"));
        // A fresh record has the starting 100 gems, where the saved one had 100 - 40 = 60.
        EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 100);

        // The next save point writes good files again.
        for (const SavedProxy& proxy : SavedProxies()) {
            proxy.change();
        }
        SavePoint();
        for (const SavedProxy& proxy : SavedProxies()) {
            // Reading the text back shows that the damaged file was replaced by one that decrypts
            // again.
            EXPECT_TRUE(SaveFile::ReadRecordText(FileOf(proxy.fileName))) << proxy.fileName;
        }
    }
}

}  // namespace
}  // namespace DataTests
