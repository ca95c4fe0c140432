/*
 * Feeds a tier object with runs of load outcomes and checks the tier, the stored value and both
 * streak counters it ends with. Each outcome is preceded by a grading, as in a real load cycle,
 * and one last grading applies whatever the run built up. The preference store carries the tier in
 * and out, so it must be filled before the saved value is loaded. The unit table is checked apart
 * from that for clamping and distinct entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "services/ads/AdDefineForRanked.h"
#include "services/ads/RankedTier.h"
#include "tests/support/EngineFixture.h"

namespace {

using SDK::AdDefineForRanked;
using SDK::RankedTier;

constexpr const char* kKey = "adnet_rank_cur_iv";

// A format's tier with its saved value (-1 = none) and a run of outcomes: a load at a tier, or
// "F" for a cycle in which every tier failed. Each outcome follows the grading of its cycle.
struct GradingCase {
    const char* name;
    int saved;
    std::vector<std::string> outcomes;
    int expectedStart;
    int expectedSaved;
    int expectedSuccesses;
    int expectedFailures;
};

class RankedTierTest : public TestSupport::EngineFixture,
                       public ::testing::WithParamInterface<GradingCase> {};

TEST_P(RankedTierTest, StreaksMoveTheTierOneStepAtTheNextCycle) {
    const GradingCase& c = GetParam();
    // Cases with -2 write nothing, so the key stays absent and the tier starts as on a first run.
    if (c.saved >= -1) {
        Engine::PreferenceStore::Get().SetInt(kKey, c.saved);
    }
    RankedTier tier("IV", kKey, AdDefineForRanked::kRankLength, &AdDefineForRanked::GetIVByIndex);
    tier.LoadSaved();
    for (const std::string& outcome : c.outcomes) {
        tier.GradeStart();
        if (outcome == "F") {
            tier.CountCycleFailed();
        } else {
            tier.CountLoaded(std::stoi(outcome));
        }
    }
    // Counting alone moves nothing. After "2", "2", "2" the tier is still 2 with three successes;
    // this call moves it to 3, saves it and resets the counters.
    EXPECT_EQ(tier.GradeStart(), c.expectedStart);
    EXPECT_EQ(Engine::PreferenceStore::Get().GetInt(kKey, -1), c.expectedSaved);
    EXPECT_EQ(tier.SucCount(), c.expectedSuccesses);
    EXPECT_EQ(tier.FailedCount(), c.expectedFailures);
}

// In the out-of-range case, 9 starts at the top tier 5 while 9 stays stored, so loading a bad
// value does not rewrite it. For saved 3 and outcomes "2", "3", the single failure comes from the
// "3".
INSTANTIATE_TEST_SUITE_P(
    Cases, RankedTierTest,
    ::testing::Values(GradingCase{"FirstRunSettlesTheFirstTierThatLoads", -2, {"3"}, 3, 3, 1, 0},
                      GradingCase{"ThreeSuccessesAtTheTierMoveUp", 2, {"2", "2", "2"}, 3, 3, 0, 0},
                      GradingCase{"TheTopTierStaysWhereItIs", 5, {"5", "5", "5"}, 5, 5, 0, 0},
                      GradingCase{"ThreeFailedCyclesMoveDown", 2, {"F", "F", "F"}, 1, 1, 0, 0},
                      GradingCase{"TheBottomTierStaysWhereItIs", 0, {"F", "F", "F"}, 0, 0, 0, 0},
                      GradingCase{"FailuresBeforeAnySuccessSettleTierFour", -2, {"F", "F", "F"}, 4, 4, 0, 0},
                      // A success after a success at another tier counts as a failure.
                      GradingCase{"ASuccessAfterOneAtAnotherTierFails", 3, {"2", "3"}, 3, 3, 0, 1},
                      // The first success after a move counts as a failure too.
                      GradingCase{"TheFirstSuccessAfterAMoveFails", 2, {"2", "2", "2", "3"}, 3, 3, 0, 1},
                      GradingCase{"AnOutOfRangeSavedTierReadsAsNone", 9, {}, 5, 9, 0, 0}),
    [](const ::testing::TestParamInfo<GradingCase>& info) { return std::string(info.param.name); });

TEST(AdDefineForRankedTest, IndexesAreClampedIntoTheTable) {
    EXPECT_EQ(AdDefineForRanked::GetRVByIndex(-3), AdDefineForRanked::GetRVByIndex(0));
    EXPECT_EQ(AdDefineForRanked::GetRVByIndex(9), AdDefineForRanked::GetRVByIndex(5));
    std::vector<std::string> all;
    for (int i = 0; i < AdDefineForRanked::kRankLength; ++i) {
        all.push_back(AdDefineForRanked::GetBannerByIndex(i));
        all.push_back(AdDefineForRanked::GetIVByIndex(i));
        all.push_back(AdDefineForRanked::GetRVByIndex(i));
    }
    // std::unique only finds equal neighbours, so the units are sorted first; three formats with
    // six tiers give eighteen.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "eighteen distinct units";
}

}  // namespace
