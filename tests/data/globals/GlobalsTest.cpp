/*
 * Covers the global player values and the save paths. UserRecordCtrl works out the day counters
 * when its instance is first asked for, so a test sets the clock and the stored preferences before
 * that call and reads GlobalData after it. Further tests let the clock pass midnight during a run,
 * feed in old or unreadable dates, and check which setters store a value or raise an event. The
 * last one compares built paths with ones put together from encrypted folder and file names.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/globals/PathDefine.h"
#include "engine/platform/Application.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/UIBridge.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using KavoFramWork::GamePrefs;
using KavoFramWork::PicTextureType;
using KavoFramWork::StringHelper;

class GlobalsTest : public DataFixture {
protected:
    // A launch of the app on that day: the counters run as at start-up.
    void LaunchOn(int year, int month, int day, int hour = 10) {
        // The order matters: the restart ends the earlier run, the clock is set next, and asking
        // for the instance then does the counting. Setting the clock last would count the launch
        // on the wrong day.
        RestartRun();
        SetNow(year, month, day, hour);
        UserRecordCtrl::Instance();
    }
    // Cuts off the time of day, since the tests compare calendar days and launch at different
    // hours.
    static DateTime Date(GlobalData::TimePoint time) { return DateTime::FromTimePoint(time).Date(); }
};

TEST_F(GlobalsTest, UserCountersOverSimulatedDays) {
    LaunchOn(2024, 5, 9);
    EXPECT_TRUE(GlobalData::isNewUser);
    EXPECT_EQ(GlobalData::ActiveDayCount(), 1);
    EXPECT_EQ(GlobalData::RetentionDayCount(), 1);
    EXPECT_EQ(GlobalData::AppLaunchDailyCount(), 1);
    EXPECT_TRUE(GlobalData::IsDailyFirstEnter());
    GlobalData::TimePoint registered;
    ASSERT_TRUE(GlobalData::TryGetRegisterDateTime(registered));
    EXPECT_EQ(Date(registered), DateTime::Make(2024, 5, 9));
    EXPECT_EQ(Date(GlobalData::LastLoginDateTime()), DateTime::Make(2024, 5, 9));
    EXPECT_EQ(Date(GlobalData::LastLoginDateTimeCache()), DateTime::Make(2024, 5, 9));

    // Later the same day: one more launch, nothing else.
    LaunchOn(2024, 5, 9, 18);
    EXPECT_FALSE(GlobalData::isNewUser);
    EXPECT_EQ(GlobalData::ActiveDayCount(), 1);
    EXPECT_EQ(GlobalData::AppLaunchDailyCount(), 2);
    EXPECT_FALSE(GlobalData::IsDailyFirstEnter());
    EXPECT_FALSE(GlobalData::isSerialLogin);

    // The next day.
    LaunchOn(2024, 5, 10);
    EXPECT_EQ(GlobalData::ActiveDayCount(), 2);
    EXPECT_EQ(GlobalData::RetentionDayCount(), 2);
    EXPECT_EQ(GlobalData::AppLaunchDailyCount(), 1);
    EXPECT_TRUE(GlobalData::isSerialLogin);
    // The cache holds the login before this launch, so it shows the 9th although today is the
    // 10th.
    EXPECT_EQ(Date(GlobalData::LastLoginDateTimeCache()), DateTime::Make(2024, 5, 9));

    // After a gap of three days the retention counts the whole gap.
    LaunchOn(2024, 5, 13);
    // Active days are the days with a launch: the 9th, 10th and 13th make 3. Retention counts
    // calendar days from the registration with both ends included: 13 - 9 + 1 = 5. The last login
    // was on the 10th, not yesterday, so the run of consecutive days is broken.
    EXPECT_EQ(GlobalData::ActiveDayCount(), 3);
    EXPECT_EQ(GlobalData::RetentionDayCount(), 5);
    EXPECT_FALSE(GlobalData::isSerialLogin);
    EXPECT_EQ(Date(GlobalData::LastLoginDateTimeCache()), DateTime::Make(2024, 5, 10));
}

TEST_F(GlobalsTest, AMidnightWhileRunningCountsANewDay) {
    SetNow(2024, 5, 9, 23, 59);
    UserRecordCtrl::Instance();
    ASSERT_EQ(GlobalData::ActiveDayCount(), 1);
    // At 60 steps a second this is 61.5 seconds, enough to carry 23:59 past midnight.
    Step(61 * 60 + 30);
    EXPECT_EQ(GlobalData::ActiveDayCount(), 2);
    EXPECT_EQ(GlobalData::RetentionDayCount(), 2);
    // The new day begins with a launch count of 1, not 0, although the app was not started again.
    EXPECT_EQ(GlobalData::AppLaunchDailyCount(), 1);
    EXPECT_TRUE(GlobalData::isSerialLogin);
}

TEST_F(GlobalsTest, ARegisterDateStoredAsTicksIsReadOnceAndRewrittenAsText) {
    // 2024-05-01 00:00 in .NET ticks (local time).
    const long long days = DateTime().DaysUntil(*DateTime::Make(2024, 5, 1));
    GamePrefs::SetString("user_register_date", std::to_string(days * 864'000'000'000LL));
    GamePrefs::SetInt("active_day_count", 3);
    GamePrefs::SetString("last_login_time", "2024-5-8");
    UserRecordCtrl::Instance();
    EXPECT_EQ(GamePrefs::GetString("user_register_date"), "2024-5-1");
    // The flag marks the value as text, so that a later launch does not take it for ticks again.
    EXPECT_TRUE(GamePrefs::GetBool("user_register_date_newType"));
    // The fixture's today is 2024-05-09, so retention is 9 - 1 + 1 = 9. The last login on the 8th
    // makes today a new day and raises the active days from 3 to 4.
    EXPECT_EQ(GlobalData::RetentionDayCount(), 9);
    EXPECT_EQ(GlobalData::ActiveDayCount(), 4);
}

TEST_F(GlobalsTest, UnreadableStoredDatesFallBack) {
    TestSupport::LogCapture log;
    GamePrefs::SetInt("active_day_count", 4);
    // This has the right form but names a day that does not exist. The register date below has 22
    // digits, too many for a 64-bit tick count.
    GamePrefs::SetString("last_login_time", "2024-2-30");
    GamePrefs::SetString("user_register_date", "9999999999999999999999");
    UserRecordCtrl::Instance();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ParseStringToDateTime => 无法解析, str = 2024-2-30"));
    // The last login counts as now, so today is no new day; the register date is derived from
    // the active days and stored.
    EXPECT_EQ(GlobalData::ActiveDayCount(), 4);
    EXPECT_EQ(GlobalData::RetentionDayCount(), 4);
    // With 4 active days the registration is put three days before today: 9 - 3 = 6.
    EXPECT_EQ(GamePrefs::GetString("user_register_date"), "2024-5-6");

    // Too few or too many parts, a month 13 and a letter all give the fallback, and so does 1-1-1,
    // although it is a calendar date.
    for (std::string text : {"", "2024-5", "2024-5-9-1", "1-1-1", "2024-13-1", "x-5-9"}) {
        GlobalData::TimePoint fallback = DateTime::Make(2020, 1, 1)->ToTimePoint();
        EXPECT_EQ(GlobalData::ParseStringToDateTime(text, fallback), fallback) << text;
    }
    EXPECT_EQ(Date(GlobalData::ParseStringToDateTime("2025-3-7", {})), DateTime::Make(2025, 3, 7));
    // The text has no leading zeros and drops the hour, the same form the parser accepts.
    EXPECT_EQ(GlobalData::ParseDateTimeToString(DateTime::Make(2025, 3, 7, 22)->ToTimePoint()), "2025-3-7");
}

TEST_F(GlobalsTest, StoredUserValues) {
    GlobalData::SetUserGroupId(42);
    // A negative id is ignored, so the 42 set before it stays.
    GlobalData::SetUserGroupId(-1);
    EXPECT_EQ(GlobalData::UserGroupId(), 42);
    EXPECT_EQ(GlobalData::LastShowDailyRedPointDate(), DateTime());
    GlobalData::SetLastShowDailyRedPointDate(*DateTime::Make(2024, 5, 9));
    EXPECT_EQ(GamePrefs::GetString("__LastShowDailyRedPointDate"), "05/09/2024 00:00:00");

    int raised = 0;
    auto subscription = KestinGame::UIBridge::onShowDailyRedPointStatusChanged.Subscribe(
        [&](const std::shared_ptr<KestinGame::ShowDailyRedPointStatusChangedArgs>& args) {
            // Each true adds 1 and each false adds 10, so the sum tells them apart. The expected
            // 11 is one of each; had the repeated true raised the event again, it would be 12.
            raised += args->canShowRedPoint ? 1 : 10;
        });
    GlobalData::SetCanShowDailyRedPoint(true);
    GlobalData::SetCanShowDailyRedPoint(true);
    GlobalData::SetCanShowDailyRedPoint(false);
    EXPECT_EQ(raised, 11);
}

TEST_F(GlobalsTest, PathsAreScrambledUnderThePersistentFolder) {
    std::string root = Engine::Application::GetPersistentDataPath();
    // The name is handed over already encrypted and is encrypted once more for the path, hence the
    // doubled call in the expected file name.
    EXPECT_EQ(PathDefine::GetPlayerSavePath(StringHelper::Encrypt("PlayerSaveData")),
              root + "/" + StringHelper::Encrypt("PlayerSave") + "/" +
                  StringHelper::Encrypt(StringHelper::Encrypt("PlayerSaveData")) + ".pr");
    EXPECT_EQ(PathDefine::GetNewConfigSavePath("drt"),
              root + "/" + StringHelper::Encrypt("NetConfig") + "/" + StringHelper::Encrypt("drt") + ".cc");
    EXPECT_EQ(PathDefine::GetNetPicConfigSavePath("irt"), root + "/" + StringHelper::Encrypt("picNetConfig") +
                                                              "/" + StringHelper::Encrypt("irt") + ".cc");
    EXPECT_EQ(PathDefine::GetTempCacheFilePath("share.png"), root + "/_TempCacheData/share.png");
    EXPECT_EQ(PathDefine::GetNetVideoFrameEndingFolderPath(true), root + "/_NetWVFE/");

    struct Case {
        PicTextureType type;
        bool bundle;
        std::string file;
    };
    std::string tex = root + "/" + StringHelper::Encrypt("PicTex") + "/";
    std::string icons = root + "/" + StringHelper::Encrypt("NetImageIcon") + "/";
    // For NoPaint_Low the bundle flag switches .png to .ab. The Paint_Low row sets the flag too
    // and still expects .png, because the painted picture does not follow it.
    for (const Case& c : {Case{PicTextureType::NoPaint_Low, false, tex + "p_1.png"},
                          Case{PicTextureType::NoPaint_Low, true, tex + "p_1.ab"},
                          Case{PicTextureType::Paint_Low, true, tex + "p_1_PL.png"},
                          Case{PicTextureType::Paint_High, false, tex + "p_1_PH.png"},
                          Case{PicTextureType::Paint_Ori, false, tex + "p_1_ORI.png"},
                          Case{PicTextureType::NetImageIcon, true, icons + "p_1.ab"}}) {
        EXPECT_EQ(PathDefine::GetPicTexturePath("p_1", c.type, KavoFramWork::PicAspectType::Normal, c.bundle),
                  c.file)
            << static_cast<int>(c.type);
    }
    TestSupport::LogCapture log;
    // A type without a path of its own gives an empty result and logs an error, rather than
    // returning some default path.
    EXPECT_FALSE(PathDefine::GetPicTexturePath("p_1", PicTextureType::NoPaint_Middle));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "invalid PicTextureType, type = NoPaint_Middle"));
    // The name becomes part of a file path, so separators, a step to the parent folder, an empty
    // name and one of 65 characters are all refused.
    for (std::string unsafe :
         {std::string("../p"), std::string("a/b"), std::string(), std::string(65, 'a')}) {
        EXPECT_FALSE(PathDefine::GetPicTexturePath(unsafe, PicTextureType::NoPaint_Low)) << unsafe;
    }
}

}  // namespace
}  // namespace DataTests
