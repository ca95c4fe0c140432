/*
 * Exercises the static DataHelper calls on top of the proxies and fake content proxies that
 * DataFixture provides. Most tests call Boot() first, then place records in the fakes or change
 * state through one DataHelper call and read it back through another. The first test holds back
 * the boot to pin down the fallback answers while no DataManager exists. The tests of size tables,
 * unlock texts, tap spacing and banner height need no boot, because they depend on their
 * arguments, the engine clock or the platform link alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/picture/DailyPicture.h"
#include "data/player/PlayerDataProxy.h"
#include "tests/data/DataFixture.h"

namespace DataTests {
namespace {

using KestinGame::PropType;

class DataHelperTest : public DataFixture {};

// No call here may create the DataManager as a side effect. The null check opens the test and is
// repeated after the last query, so a helper that used the auto-creating Instance() would fail the
// second one.
TEST_F(DataHelperTest, WithoutADataManagerEveryAnswerIsEmptyAndNothingChanges) {
    ASSERT_EQ(DataManager::InstanceNotAutoCreate(), nullptr);
    TempData_GalleryPicture reply;
    reply.picName = "p1";

    DataHelper::UnlockPic("p1");
    DataHelper::RemovePictureWatermark("p1");
    DataHelper::UnlockFeature("t1");
    DataHelper::DeleteMyPicture("p1");
    DataHelper::AddOrModifyPicMd5(reply);
    DataHelper::AddOrModifyPicAssetConfig(reply, true);
    DataHelper::TryRemoveDirtyData("p1");
    // The refused call must leave no trace: the count reads 0 while there is no manager and 100
    // after Boot(), not 110.
    EXPECT_FALSE(DataHelper::AddPropCount(PropType::Gem, 10, PropChangedReason::Editor, false, false));
    EXPECT_FALSE(DataHelper::AddMultiPropCount(1, 1, PropChangedReason::Editor, false));
    EXPECT_FALSE(DataHelper::ReduceWatchAdToGetGemCount());
    EXPECT_FALSE(DataHelper::RecordFavouriteFeature("t1"));
    EXPECT_FALSE(DataHelper::OnShowDailyReward());

    EXPECT_FALSE(DataHelper::GetMyPic("p1"));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 0);
    EXPECT_EQ(DataHelper::GetLocalizationText("key"), "");
    // With no language data loaded the answer is English, while a text lookup gives an empty
    // string instead of echoing its key.
    EXPECT_EQ(DataHelper::GetCurrentLanguage(), KestinGame::SystemLanguage::English);
    EXPECT_FALSE(DataHelper::IsKeyContain("key"));
    DaliyRewardStatusData reward = DataHelper::GetDailyRewardStatusData();
    EXPECT_EQ(reward.status, DaliyRewardStatus::Got);
    EXPECT_EQ(reward.time, DateTime());
    EXPECT_EQ(reward.gem_normal, 0);
    EXPECT_EQ(reward.gem_ad, 0);
    EXPECT_FALSE(DataHelper::IsPicUnlock("p1"));
    EXPECT_FALSE(DataHelper::IsPictureHasRemoveWatermark("p1"));
    EXPECT_FALSE(DataHelper::IsFeatureUnlock("t1"));
    EXPECT_FALSE(DataHelper::PicIsFinish("p1"));
    EXPECT_TRUE(DataHelper::GetAllMyPics(false).empty());
    EXPECT_EQ(DataHelper::GetAllFinishPicCount(), 0);
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), 0);
    EXPECT_EQ(DataHelper::GetGenericPicData("p1"), nullptr);
    EXPECT_TRUE(DataHelper::GetAllPicClass().empty());
    EXPECT_FALSE(DataHelper::GetPicClassById(5));
    EXPECT_FALSE(DataHelper::GetDailyDateRange());
    EXPECT_EQ(DataHelper::GetDailyPicNameByDate(DateTime()), "");
    EXPECT_EQ(DataHelper::GetNetFeatureConfig("t1"), nullptr);
    EXPECT_EQ(DataHelper::GetFeatureFinishProgress(nullptr, false), (std::pair<int, int>(0, 0)));
    EXPECT_FALSE(DataHelper::GetPicAssetConfig("p1"));
    EXPECT_FALSE(DataHelper::GetUiImageUrl("icon"));
    EXPECT_FALSE(DataHelper::CheckDataInDirtyData("p1"));
    EXPECT_FALSE(DataHelper::IsExistNeedRedTipFeature());
    EXPECT_FALSE(DataHelper::GetProductShowPrice(KestinGame::ProductName::Subscript_Weekly));
    EXPECT_EQ(DataHelper::GetProductPriceValue("sorvin_weekly_subscription"), 0.0f);
    EXPECT_EQ(DataManager::InstanceNotAutoCreate(), nullptr);

    // Starts at None, a value the callback is not expected to deliver, so the check proves that
    // the callback ran. No frame is stepped in between, so the answer has to come inside the call
    // itself; a caller waiting for it is not left hanging.
    NetLoadResponseType answered = NetLoadResponseType::None;
    DataHelper::RequestMultiPictureConfig({"p1"},
                                          [&](NetLoadResponseType code, const auto&) { answered = code; });
    EXPECT_EQ(answered, NetLoadResponseType::Unknown);

    // Nothing asked before the data was up reached the records.
    Boot();
    EXPECT_FALSE(DataHelper::IsPicUnlock("p1"));
    EXPECT_FALSE(DataHelper::IsFeatureUnlock("t1"));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 100);
}

// Sizes 0 to 5 are valid, and -1 and 6 are the nearest values outside them. The piece counts are
// squares, from 6 x 6 = 36 up to 20 x 20 = 400, so a new size must fit both tables.
TEST_F(DataHelperTest, SizeTablesAnswerZeroOutsideTheSixSizes) {
    struct Case {
        int size;
        int pieces;
        int gems;
    };
    for (Case c : {Case{-1, 0, 0}, Case{0, 36, 5}, Case{1, 64, 10}, Case{2, 100, 15}, Case{3, 144, 25},
                   Case{4, 225, 45}, Case{5, 400, 85}, Case{6, 0, 0}}) {
        EXPECT_EQ(DataHelper::GetPieceCountBySizeType(c.size), c.pieces) << c.size;
        EXPECT_EQ(DataHelper::GetRewardCountBySizeType(c.size), c.gems) << c.size;
    }
}

// One name can exist in more than one source. "shared" is stored as two different objects, in the
// gallery and in the backup, so the pointer comparison shows which source won: the gallery.
// "backup" exists in the backup alone and is found there as the last resort.
TEST_F(DataHelperTest, PicturesAreLookedUpInGalleryDailyThemeBackupOrder) {
    Boot();
    Content<FakeNetPictureDataProxy>()->pictures["shared"] = MakePicture<NormalPicture>("shared");
    Content<FakeNetBackupPictureDataProxy>()->pictures["shared"] = MakePicture<NormalPicture>("shared");
    Content<FakeNetBackupPictureDataProxy>()->pictures["backup"] = MakePicture<NormalPicture>("backup");
    Content<FakeNetDailyDataProxy>()->pictures["day"] = MakePicture<DailyPicture>("day");
    Content<FakeNetFeatureDataProxy>()->pictures["theme"] = MakePicture<FeaturePicture>("theme");

    EXPECT_EQ(DataHelper::GetGenericPicData("shared"),
              Content<FakeNetPictureDataProxy>()->pictures["shared"]);
    EXPECT_EQ(DataHelper::GetGenericPicData("backup"),
              Content<FakeNetBackupPictureDataProxy>()->pictures["backup"]);
    EXPECT_EQ(DataHelper::GetGenericPicData("day")->GetPicDataType(), PicDataType::Daily);
    EXPECT_EQ(DataHelper::GetGenericPicData("theme")->GetPicDataType(), PicDataType::Feature);
    EXPECT_EQ(DataHelper::GetGenericPicData("none"), nullptr);

    // A typed lookup stays within its own source: "day" is found as daily but not as gallery. With
    // baseType the search is wide enough to reach a picture held only by the backup.
    EXPECT_NE(DataHelper::GetPicDataWithType("day", PicTypeInUI::daily), nullptr);
    EXPECT_EQ(DataHelper::GetPicDataWithType("day", PicTypeInUI::gallery), nullptr);
    EXPECT_NE(DataHelper::GetPicDataWithType("theme", PicTypeInUI::feature), nullptr);
    EXPECT_NE(DataHelper::GetPicDataWithType("backup", PicTypeInUI::baseType), nullptr);
    // An empty name gives null for each of the four types, even after the sources have been
    // filled.
    for (PicTypeInUI type :
         {PicTypeInUI::baseType, PicTypeInUI::gallery, PicTypeInUI::daily, PicTypeInUI::feature}) {
        EXPECT_EQ(DataHelper::GetPicDataWithType("", type), nullptr);
    }
}

// True means the picture may be opened. A null picture and one without a lock both count as open,
// so callers get no lock for missing data.
TEST_F(DataHelperTest, AVideoLockedPictureIsLockedUntilUnlockedOrStarted) {
    Boot();
    auto locked = MakePicture<NormalPicture>("locked", PicUnlockType::Video);
    auto started = MakePicture<NormalPicture>("started", PicUnlockType::Video);
    auto free = MakePicture<NormalPicture>("free", PicUnlockType::None);
    EXPECT_TRUE(DataHelper::GetPicUnlokData(nullptr, false));
    EXPECT_TRUE(DataHelper::GetPicUnlokData(free.get(), false));
    EXPECT_FALSE(DataHelper::GetPicUnlokData(locked.get(), true));
    EXPECT_FALSE(DataHelper::GetPicUnlokData(started.get(), false));

    // Two separate records lift the lock: an explicit unlock for "locked", and saved play data for
    // "started". The second picture is never passed to UnlockPic, so a player who has begun a
    // picture can return to it.
    DataHelper::UnlockPic("locked");
    Get<PlayerDataProxy>()->OnSaveJigsawPlayData("started", false, KestinGame::Pelko::PelkoMapSizeType::_36,
                                                 0.0f);
    EXPECT_TRUE(DataHelper::GetPicUnlokData(locked.get(), false));
    EXPECT_TRUE(DataHelper::GetPicUnlokData(started.get(), false));
}

// The two overloads treat empty text differently. The one that returns the type maps "" to None,
// while the one with an out parameter reports failure. Only "1" parses in both.
TEST_F(DataHelperTest, UnlockTypeTexts) {
    struct Case {
        std::string text;
        PicUnlockType type;
        bool parsed;
    };
    for (const Case& c :
         {Case{"", PicUnlockType::None, false}, Case{"1", PicUnlockType::Video, true},
          Case{"0", PicUnlockType::Unknown, false}, Case{"2", PicUnlockType::Unknown, false}}) {
        EXPECT_EQ(DataHelper::StringToPicUnlockType(c.text), c.type) << c.text;
        // Preset to Unknown, the value expected after a failed parse. For "" the out parameter
        // therefore ends as Unknown although the other overload answers None.
        PicUnlockType out = PicUnlockType::Unknown;
        EXPECT_EQ(DataHelper::StringToPicUnlockType(c.text, out), c.parsed) << c.text;
        EXPECT_EQ(out, c.parsed ? PicUnlockType::Video : PicUnlockType::Unknown) << c.text;
    }
}

TEST_F(DataHelperTest, AGemThemeCostsItsPriceUntilUnlocked) {
    Boot();
    NetFeatureConfig theme;
    theme.featureId = "t1";
    theme.unlockType = FeatureUnlockType::Gem;
    theme.unlockNum = 30;
    FeatureUnlockData price = DataHelper::GetFeatureUnlokData(&theme);
    EXPECT_EQ(price.unlockType, FeatureUnlockData::UnlockType::onlyProp);
    EXPECT_EQ(price.propPrice, 30);
    // The VIP price is 70 percent of the normal one: 30 x 0.7 = 21.
    EXPECT_EQ(price.GetVipPropPrice(), 21);

    // A gem lock with price 0 counts as not locked. The copy shares the id "t1", so this check has
    // to come before UnlockFeature("t1"), after which the answer would be notLock whatever the
    // price.
    NetFeatureConfig freeGemTheme = theme;
    freeGemTheme.unlockNum = 0;
    EXPECT_EQ(DataHelper::GetFeatureUnlokData(&freeGemTheme).unlockType,
              FeatureUnlockData::UnlockType::notLock);
    EXPECT_EQ(DataHelper::GetFeatureUnlokData(nullptr).propPrice, 0);

    DataHelper::UnlockFeature("t1");
    price = DataHelper::GetFeatureUnlokData(&theme);
    EXPECT_EQ(price.unlockType, FeatureUnlockData::UnlockType::notLock);
    EXPECT_EQ(price.propPrice, 0);
}

// Two runs are played to get a last login on 8 May and a current time of 10 May, 12:00. Themes
// count by day, not by hour: one dated 10 May 23:00 is new although that hour is still ahead, and
// one dated 8 May 01:00 is new although the login came at 9:00. The one from 7 May is too old.
TEST_F(DataHelperTest, AThemeIsNewWhenUnlockedTodayOrSinceTheLastLoginUntilItsTagIsSeen) {
    SetNow(2024, 5, 8, 9);
    // Called for its side effect: the record controller is created while the clock shows the first
    // login. The clock must be set before it, and the restart must follow, or the second run would
    // have no earlier login to compare with.
    UserRecordCtrl::Instance();
    RestartRun();
    SetNow(2024, 5, 10, 12);
    UserRecordCtrl::Instance();
    Boot();
    auto theme = [](const std::string& id, int day, int hour) {
        auto config = std::make_shared<NetFeatureConfig>();
        config->featureId = id;
        config->unlockDate = *DateTime::Make(2024, 5, day, hour);
        return config;
    };
    auto today = theme("today", 10, 23);
    auto sinceLogin = theme("sinceLogin", 8, 1);
    auto before = theme("before", 7, 23);
    EXPECT_TRUE(DataHelper::HasNewTag(today.get()));
    EXPECT_TRUE(DataHelper::HasNewTag(sinceLogin.get()));
    EXPECT_FALSE(DataHelper::HasNewTag(before.get()));
    EXPECT_FALSE(DataHelper::HasNewTag(nullptr));

    // "sinceLogin" is left out on purpose. It would still be new after the tag of "today" is seen,
    // and the red tip would stay on.
    Content<FakeNetFeatureDataProxy>()->themes = {before, today};
    EXPECT_TRUE(DataHelper::IsExistNeedRedTipFeature());
    DataHelper::SetFeatureShownRedTip("today");
    EXPECT_FALSE(DataHelper::HasNewTag(today.get()));
    EXPECT_FALSE(DataHelper::IsExistNeedRedTipFeature());
}

TEST_F(DataHelperTest, TapsWithinHalfASecondOfTheLastAcceptedOneAreDropped) {
    // Steps whole frames until the engine time reaches the target. The tolerance of 1e-4 keeps
    // rounding in the summed frame times from adding one frame too many.
    auto stepTo = [this](double seconds) {
        while (Engine::Time::GetTime() + 1e-4 < seconds) {
            Step();
        }
    };
    // The tap at 0.2 is dropped although none came before it, as if the last accepted tap were at
    // time 0. The one at 0.6 is accepted. At 0.9 only 0.3 have passed, so it is dropped, and it
    // does not restart the wait: 1.2 is accepted because it is 0.6 after the tap at 0.6.
    stepTo(0.2);
    EXPECT_FALSE(DataHelper::CheckAndSetClickGolalCD());
    stepTo(0.6);
    EXPECT_TRUE(DataHelper::CheckAndSetClickGolalCD());
    stepTo(0.9);
    EXPECT_FALSE(DataHelper::CheckAndSetClickGolalCD());
    stepTo(1.2);
    EXPECT_TRUE(DataHelper::CheckAndSetClickGolalCD());
}

// Platform link with a banner height the test can set and a log of the sounds it was asked to
// play. The test keeps its own shared pointer, so it can change the height after handing the link
// over.
class FakePlatform : public IPlatformLink {
public:
    float GetADBannerHeight() const override { return bannerPixels; }
    void PlaySound2D(const std::string& name, float volume) override { played.push_back({name, volume}); }
    bool GetShakeSwitch() const override { return false; }
    void DeviceVibrate(int) override {}

    float bannerPixels = 0.0f;
    std::vector<std::pair<std::string, float>> played;
};

// The result is not simply proportional to the pixels. 100 pixels give 112.5, a factor of 1.125,
// but 50 pixels would then give 56.25 and 110 is expected, so small banners are raised. A height
// of 0 still reserves space, and how much depends on the window: 150 at 1080 x 1920 and 288 at
// 1536 x 1920.
TEST_F(DataHelperTest, BannerHeightInCanvasUnits) {
    auto platform = std::make_shared<FakePlatform>();
    DataLinks::SetPlatform(platform);
    GetPlatform().SetWindowSize(1080, 1920);
    EXPECT_FLOAT_EQ(DataHelper::GetBannerHeight(), 150.0f);
    platform->bannerPixels = 100.0f;
    EXPECT_FLOAT_EQ(DataHelper::GetBannerHeight(), 112.5f);
    platform->bannerPixels = 50.0f;
    EXPECT_FLOAT_EQ(DataHelper::GetBannerHeight(), 110.0f);
    platform->bannerPixels = 0.0f;
    GetPlatform().SetWindowSize(1536, 1920);
    EXPECT_FLOAT_EQ(DataHelper::GetBannerHeight(), 288.0f);

    // The empty name must not reach the platform, so one sound is logged after two calls. The size
    // is asserted before the entry is read, and the volume defaults to 1.
    DataHelper::PlaySound2D("");
    DataHelper::PlaySound2D("UI_Click_Button");
    ASSERT_EQ(platform->played.size(), 1u);
    EXPECT_EQ(platform->played[0].first, "UI_Click_Button");
    EXPECT_EQ(platform->played[0].second, 1.0f);
}

}  // namespace
}  // namespace DataTests
