/*
 * Checks how the planner shifts weight between two CDN entries as downloads succeed or fail, and
 * how it keeps the weights across runs. Fail() and Succeed() do not call the planner; they raise
 * the download events it listens to. In the event and AddCDNWeight() tests, what one entry gains
 * the other loses, so the sum stays 100. The save checkpoint event writes the list to GamePrefs,
 * from where a new run or LoadData() reads it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/loading/NetCDNPlanner.h"
#include "framework/loading/NetLoadCallbackDefine.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
using FailedType = NetLoadFailedArgs::FailedType;

class NetCDNPlannerTest : public TestSupport::EngineFixture {
protected:
    // The planner is created here because Fail() and Succeed() reach it only through events. A
    // test that raises an event first would otherwise have nobody listening.
    NetCDNPlannerTest() {
        TrellTools::Init();
        Planner();
    }

    NetCDNPlanner* Planner() { return NetCDNPlanner::Instance(); }
    std::vector<int> Weights() {
        std::vector<int> weights;
        for (const auto& info : *Planner()->GetCDNInfoList()) {
            weights.push_back(info.weight);
        }
        return weights;
    }
    static void Fail(int cdnIndex, FailedType type, bool useCdn = true) {
        NetLoadCallbackDefine::onNetLoadFailed.Invoke(
            NetLoadFailedArgs{"http://cdn/a", cdnIndex, useCdn, type});
    }
    static void Succeed(int cdnIndex, int bytes, float seconds, bool useCdn = true) {
        NetLoadCallbackDefine::onNetLoadSuccess.Invoke(
            NetLoadSuccessArgs{seconds, bytes, "http://cdn/a", cdnIndex, useCdn});
    }
};

TEST_F(NetCDNPlannerTest, FailuresLowerThePrefixAndRaiseTheOthers) {
    EXPECT_EQ(Weights(), (std::vector<int>{50, 50}));
    EXPECT_TRUE(NetCDNPlanner::HasInited());
    // A timeout moves 2 points, from 50/50 to 48/52. The failed load after it moves 3, giving
    // 45/55.
    Fail(0, FailedType::Timeout);
    EXPECT_EQ(Weights(), (std::vector<int>{48, 52}));
    Fail(0, FailedType::LoadFailed);
    EXPECT_EQ(Weights(), (std::vector<int>{45, 55}));
    Fail(1, FailedType::Abort);
    Fail(1, FailedType::LoadFailed, false);
    EXPECT_EQ(Weights(), (std::vector<int>{45, 55})) << "aborts and non-CDN downloads change nothing";
    EXPECT_EQ(Planner()->GetBetterCDNIndex(), 0);
}

TEST_F(NetCDNPlannerTest, WeightsStayBetweenOneAndNinetyNine) {
    struct Case {
        int cdnIndex;
        int addWeight;
        std::vector<int> expected;
    };
    // The cases build on each other. Entry 0 goes from 50 to 99, and one more point is cut off at
    // 99. Entry 1 then goes from 1 to 99, and taking one point away gives 98 against 2.
    const Case cases[] = {{0, 49, {99, 1}}, {0, 1, {99, 1}}, {1, 98, {1, 99}}, {1, -1, {2, 98}}};
    for (const Case& c : cases) {
        Planner()->AddCDNWeight(c.cdnIndex, c.addWeight);
        EXPECT_EQ(Weights(), c.expected) << c.cdnIndex << " " << c.addWeight;
    }
}

// Speed is bytes divided by seconds, and one point moves to whichever entry was faster by its last
// measurement. A success can therefore cost weight: entry 0 with 500 B/s against 2000 B/s falls
// from 50 to 49.
TEST_F(NetCDNPlannerTest, TheFasterNeighbourGainsAfterASuccess) {
    Succeed(0, 1000, 1.0f);  // 1000 B/s against a neighbour never measured
    EXPECT_EQ(Weights(), (std::vector<int>{51, 49}));
    Succeed(1, 4000, 2.0f);  // 2000 B/s: faster than its neighbour, entry 0
    EXPECT_EQ(Weights(), (std::vector<int>{50, 50}));
    Succeed(0, 1000, 2.0f);  // 500 B/s: the neighbour is faster
    EXPECT_EQ(Weights(), (std::vector<int>{49, 51}));
    EXPECT_FLOAT_EQ((*Planner()->GetCDNInfoList())[0].bytePerSecond_last, 500.0f);
    Succeed(1, 4000, 0.0f);
    Succeed(7, 4000, 1.0f);
    Succeed(1, 4000, 1.0f, false);
    EXPECT_EQ(Weights(), (std::vector<int>{49, 51})) << "no time, unknown index or no CDN: ignored";
}

TEST_F(NetCDNPlannerTest, WeightsAreStoredAtTheCheckpointAndReadNextRun) {
    Fail(1, FailedType::LoadFailed);
    KestinGame::GameResponse::Data::onSaveGameDataCheckPoint.Invoke(
        std::make_shared<KestinGame::SaveGameDataCheckPointArgs>());
    // Entry 1 failed and lost 3 points, so entry 0 is stored with 53. After the restart the
    // weights can only come from this stored text.
    EXPECT_NE(GamePrefs::GetString(NetCDNPlanner::kSaveKey).find("\"weight\":53"), std::string::npos);
    Restart();
    EXPECT_EQ(Weights(), (std::vector<int>{53, 47}));
}

TEST_F(NetCDNPlannerTest, AnUnreadableStoredListGivesTheDefault) {
    GamePrefs::SetString(NetCDNPlanner::kSaveKey, "[{\"index\":");
    ASSERT_EQ(GamePrefs::GetString(NetCDNPlanner::kSaveKey), "[{\"index\":");
    EXPECT_EQ(Weights(), (std::vector<int>{50, 50}));
    GamePrefs::SetString(NetCDNPlanner::kSaveKey,
                         "[{\"index\":0,\"weight\":70},{\"index\":1,\"weight\":30}]");
    // Reads the stored list into the planner that is already running, replacing its 50/50 weights.
    Planner()->LoadData();
    EXPECT_EQ(Weights(), (std::vector<int>{70, 30}));
}

TEST_F(NetCDNPlannerTest, AnUnstorableSpeedCostsOnlyThatSpeed) {
    // The time is tiny but not zero, so the success still counts and moves a point. Dividing 1000
    // by it exceeds the largest float.
    Succeed(0, 1000, 1e-45f);  // an infinite speed
    EXPECT_EQ(Weights(), (std::vector<int>{51, 49}));
    KestinGame::GameResponse::Data::onSaveGameDataCheckPoint.Invoke(
        std::make_shared<KestinGame::SaveGameDataCheckPointArgs>());
    Restart();
    EXPECT_EQ(Weights(), (std::vector<int>{51, 49}));
    // Infinity has no JSON number, so the speed comes back as 0 while the weights survive in the
    // same list.
    EXPECT_EQ((*Planner()->GetCDNInfoList())[0].bytePerSecond_last, 0.0f);
}

TEST_F(NetCDNPlannerTest, AHugeStoredWeightCostsOnlyThatWeight) {
    GamePrefs::SetString(
        NetCDNPlanner::kSaveKey,
        "[{\"index\":0,\"weight\":3000000000000000000000000000000},{\"index\":1,\"weight\":30}]");
    Planner()->LoadData();
    // The number is beyond any integer type and is read as 0, without spoiling the rest of the
    // list. Loaded weights are thus not forced into the range from 1 to 99 or to a sum of 100.
    EXPECT_EQ(Weights(), (std::vector<int>{0, 30}));
}

}  // namespace
