/*
 * Drives LiquidityStatisticsProxy with a clock set by hand and checks which milestone names it
 * adds to sendRecords. Finished pictures arrive through CheckPictureAction and puzzle time through
 * Tick between an init finish and an exit; both are compared with conditions written like
 * t_24:3,4. The last tests look at the parser, at replacing the conditions of one type, and at the
 * bare threshold rule.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/globals/GlobalData.h"
#include "game/jigsaw/engagement/LiquidityStatisticsProxy.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KestinGame::QD;
using Action = LiquidityStatisticsProxy::Action_LiquidityPicRecord;
using std::chrono::hours;

class EngagementStatisticsTest : public DataTests::DataFixture {
protected:
    // The clock is set before GetTime, so registered is the fixed moment from which every hour
    // offset in Finish counts. The same moment becomes the activation time, which starts the
    // windows.
    EngagementStatisticsTest() {
        SetNow(2024, 5, 9, 8);
        registered = PelkoParade::QD::DataHelper::GetTime();
        stats.Load();
        stats.SetActivateDateTime(registered);
    }
    // hoursAfter counts from the registration, not from the finish before: Finish("b", 5) after
    // Finish("a", 1) happens at hour 5, not 6.
    void Finish(const std::string& picName, int hoursAfter) {
        SetNow(registered + hours(hoursAfter));
        stats.CheckPictureAction(Action::finish, picName);
    }
    const std::vector<std::string>& Milestones() const { return stats.Data()->sendRecords; }

    LiquidityStatisticsProxy stats;
    TimePoint registered;
};

TEST_F(EngagementStatisticsTest, FinishedPictureMilestonesFollowTheTimeWindows) {
    Finish("a", 1);
    Finish("b", 5);
    Finish("c", 10);
    // Three pictures by hour 10 meet the 24-hour condition of 3; the 48-hour condition of 4 has to
    // wait for a fourth picture, which comes at hour 30.
    EXPECT_EQ(Milestones(), std::vector<std::string>{"u_c_t_24_3"});
    // The 24-hour condition has expired: only the 48-hour one adds.
    Finish("d", 30);
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"u_c_t_24_3", "u_c_t_48_4"}));
    // The same picture again counts nothing.
    Finish("d", 31);
    EXPECT_EQ(stats.Data()->finishPictureCount_total, 4);
    EXPECT_EQ(Milestones().size(), 2u);
}

TEST_F(EngagementStatisticsTest, PuzzleSecondsCheckAtWholeMinutes) {
    stats.OnKJigsawInitFinish(true, "a");
    // Stops at 29 minutes 59 seconds, one tick short of the 30 x 60 = 1800 seconds of the
    // milestone.
    for (int second = 0; second < 1799; ++second) {
        stats.Tick(1.0f);
    }
    EXPECT_TRUE(Milestones().empty());
    stats.Tick(1.0f);  // 1800 s: a new whole minute.
    EXPECT_EQ(Milestones(), std::vector<std::string>{"u_pt_t_24_1800"});
    stats.OnKJigsawExit(false);
    // These 600 seconds come after the exit, so the total below stays at 1800.
    stats.Tick(600.0f);
    EXPECT_DOUBLE_EQ(stats.Data()->paintSecond_total, 1800.0);
}

TEST_F(EngagementStatisticsTest, SecondsAwayFromTheAppAreNotCounted) {
    stats.OnKJigsawInitFinish(true, "a");
    stats.Tick(10.0f);
    PelkoParade::QD::GlobalData::isInApp = false;
    stats.Tick(600.0f);
    // Back in the app before the last tick: 10 + 5 = 15 seconds count, the 600 between them do
    // not.
    PelkoParade::QD::GlobalData::isInApp = true;
    stats.Tick(5.0f);
    EXPECT_DOUBLE_EQ(stats.Data()->paintSecond_total, 15.0);
}

TEST_F(EngagementStatisticsTest, ConditionTexts) {
    struct Case {
        const char* text;
        std::size_t conditions;
    };
    TestSupport::LogCapture log;
    // A bad part costs only itself: x_1:2 is dropped beside a good t_24:3, and 3,x,5 keeps 3 and
    // 5. A condition left with no value, as in t_24:abc, is dropped whole.
    for (const Case& c : {Case{"t_24:3,4|t_48:4,5|t_168:5", 3}, Case{"t_24:abc", 0}, Case{"x_24:3", 0},
                          Case{"t_24:3|x_1:2", 1}, Case{"t_24", 0}, Case{":3", 0}, Case{"t_24:3,x,5", 1}}) {
        auto parsed = LiquidityStatisticsProxy::ParseToConditions(c.text);
        EXPECT_EQ(parsed ? parsed->size() : 0u, c.conditions) << c.text;
    }
    EXPECT_EQ(LiquidityStatisticsProxy::ParseToConditions("t_24:3,x,5")->front().conditionValues,
              (std::vector<int>{3, 5}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ParseToConditionKey error"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Liguidity config error:t_24:abc"));
}

TEST_F(EngagementStatisticsTest, InvalidServerTextLeavesTheTypeWithoutConditions) {
    stats.SetLocalConfig(LiguidityType::u_c, "t_24:abc");
    stats.UpdataAllConditionData();
    Finish("a", 1);
    Finish("b", 1);
    Finish("c", 1);
    EXPECT_TRUE(Milestones().empty());
    stats.SetLocalConfig(LiguidityType::u_c, "t_24:4");
    stats.UpdataAllConditionData();
    // The three finishes made while no condition existed still count, so this fourth one reaches
    // the new value 4.
    Finish("d", 2);
    EXPECT_EQ(Milestones(), std::vector<std::string>{"u_c_t_24_4"});
}

TEST_F(EngagementStatisticsTest, ThresholdRule) {
    using Kind = LiguidityConditionType;
    // For t, 3 is met by 3 but 4 is not. For pl, the second number has to be a multiple of the
    // first: 9 is 3 x 3 and passes, 10 leaves a rest of 1. A first number of 0 fails for both
    // kinds.
    EXPECT_TRUE(LiquidityStatisticsProxy::CheckConditionValue(Kind::t, 3, 3));
    EXPECT_FALSE(LiquidityStatisticsProxy::CheckConditionValue(Kind::t, 4, 3));
    EXPECT_FALSE(LiquidityStatisticsProxy::CheckConditionValue(Kind::t, -1, 3));
    EXPECT_FALSE(LiquidityStatisticsProxy::CheckConditionValue(Kind::t, 0, 0));
    EXPECT_TRUE(LiquidityStatisticsProxy::CheckConditionValue(Kind::pl, 3, 9));
    EXPECT_FALSE(LiquidityStatisticsProxy::CheckConditionValue(Kind::pl, 3, 10));
    EXPECT_FALSE(LiquidityStatisticsProxy::CheckConditionValue(Kind::pl, 0, 10));
}

}  // namespace
