/*
 * Checks when the day's reward is open and when it counts as taken, going through DataHelper and
 * the proxy behind it. The stored last-shown time drives the result: a test plants it in the save
 * file or records it through a show, and the next Boot computes the status from it. Showing the
 * reward closes it and raises one status event. The last test covers another proxy, the list of
 * pictures to reload, which takes its names from AppStatic when the data-init event fires.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/globals/PathDefine.h"
#include "data/player/DailyRewardDataProxy.h"
#include "data/player/DirtyDataProxy.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/SaveFile.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using KavoFramWork::SaveFile;
using KavoFramWork::StringHelper;

class DailyRewardTest : public DataFixture {
protected:
    // Starts a run on the day with the reward last shown at that time.
    void StartWithLastShown(const std::string& lastShown, int day) {
        // Written before Boot, which loads it. The time is spliced into the JSON as it stands, so
        // it must hold no quotes or backslashes.
        ASSERT_TRUE(SaveFile::WriteRecordText(
            PathDefine::GetPlayerSavePath(StringHelper::Encrypt("DailyRewardData")),
            R"({"recordDataVersion":1,"lastShowRewardTime":")" + lastShown + "\"}"));
        SetNow(2024, 5, day, 12);
        Boot();
    }
    int CountStatusEvents(const std::function<void()>& action) {
        int count = 0;
        // The handle stays in a local so that it lives through action(). The handler counts into a
        // local by reference, so it is good for this call alone.
        auto subscription = KestinGame::GameResponse::Data::onDailyRewardStatusChanged.Subscribe(
            [&](const std::shared_ptr<KestinGame::DailyRewardStatusChangedArgs>&) { ++count; });
        action();
        return count;
    }
};

TEST_F(DailyRewardTest, LastShownYesterdayOpensTodaysRewardOnce) {
    StartWithLastShown("05/08/2024 00:00:00", 9);
    DaliyRewardStatusData status = DataHelper::GetDailyRewardStatusData();
    EXPECT_EQ(status.status, DaliyRewardStatus::NoGet);
    EXPECT_EQ(status.time, DateTime::Make(2024, 5, 9));
    EXPECT_EQ(status.gem_normal, 10);
    EXPECT_EQ(status.gem_ad, 30);
    EXPECT_EQ(CountStatusEvents([] { EXPECT_TRUE(DataHelper::OnShowDailyReward()); }), 1);
    EXPECT_EQ(CountStatusEvents([] { EXPECT_FALSE(DataHelper::OnShowDailyReward()); }), 0);
    EXPECT_EQ(DataHelper::GetDailyRewardStatusData().status, DaliyRewardStatus::Got);

    // The status is computed once per start: after midnight it stays closed until the next start.
    SavePoint();
    SetNow(2024, 5, 9, 23, 59);
    // 65 minutes on from 23:59 is 01:04 on the 10th, well past midnight.
    Step(65 * 60);
    EXPECT_EQ(DataHelper::GetDailyRewardStatusData().status, DaliyRewardStatus::Got);
    RestartRun();
    SetNow(2024, 5, 10, 8);
    Boot();
    EXPECT_EQ(DataHelper::GetDailyRewardStatusData().status, DaliyRewardStatus::NoGet);
}

TEST_F(DailyRewardTest, StatusByTheDayLastShown) {
    struct Case {
        std::string lastShown;
        DaliyRewardStatus status;
    };
    // The calendar day decides, not the hours between. At noon on 05/09, a show at 05/08 23:59:59
    // is only twelve hours old and the reward is open, while 05/09 23:00 lies ahead but counts as
    // today.
    for (const Case& c :
         {Case{"05/09/2024 00:00:00", DaliyRewardStatus::Got},
          Case{"05/09/2024 23:00:00", DaliyRewardStatus::Got},
          Case{"05/20/2024 00:00:00", DaliyRewardStatus::Got},  // the device clock was set back
          Case{"01/01/0001 00:00:00", DaliyRewardStatus::NoGet},
          Case{"05/08/2024 23:59:59", DaliyRewardStatus::NoGet}}) {
        RestartRun();
        StartWithLastShown(c.lastShown, 9);
        EXPECT_EQ(DataHelper::GetDailyRewardStatusData().status, c.status) << c.lastShown;
    }
}

TEST_F(DailyRewardTest, AFreshInstallHasTodaysRewardOpenAndAnEarlierTimeIsNotStored) {
    SetNow(2024, 5, 9, 12);
    Boot();
    EXPECT_EQ(DataHelper::GetDailyRewardStatusData().status, DaliyRewardStatus::NoGet);
    DailyRewardDataProxy& reward = *Get<DailyRewardDataProxy>();
    reward.RecordShowRewardTime(*DateTime::Make(2024, 5, 9));
    // Capturing starts after the first call, so the expected warning can only come from the
    // second, which goes back eight days.
    TestSupport::LogCapture log;
    reward.RecordShowRewardTime(*DateTime::Make(2024, 5, 1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "lastTime:2024-05-09 00:00:00Z,updateTime:2024-05-01 00:00:00Z"));
}

TEST_F(DailyRewardTest, TheMustReloadListRemovesByName) {
    Boot();
    DirtyDataProxy& dirty = *Get<DirtyDataProxy>();
    // Filled before the event is raised, because the handler takes the names from it.
    AppStatic::needReloadPicList_110 = {"a", "b"};
    KestinGame::GameResponse::Common::onDataInitFinish.Invoke(
        std::make_shared<KestinGame::DataInitFinishArgs>());
    EXPECT_TRUE(DataHelper::CheckDataInDirtyData("a"));
    EXPECT_FALSE(DataHelper::CheckDataInDirtyData(""));
    EXPECT_FALSE(dirty.RemoveDirtyData("c"));
    EXPECT_FALSE(dirty.RemoveDirtyData(""));
    EXPECT_TRUE(dirty.RemoveDirtyData("a"));
    DataHelper::TryRemoveDirtyData("b");
    EXPECT_FALSE(DataHelper::CheckDataInDirtyData("a"));
    EXPECT_FALSE(DataHelper::CheckDataInDirtyData("b"));
}

}  // namespace
}  // namespace DataTests
