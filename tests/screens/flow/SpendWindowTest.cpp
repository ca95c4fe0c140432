/*
 * Checks the window that counts a currency down after a spend, along with the helpers for flying
 * rewards, the text of a reward line and the pausing of the popup queue. Durations and flight
 * paths are tested as plain functions. The window tests start a spend, step time to just before
 * and just after the expected end, and count how often the callback ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "framework/ui/PopManager.h"
#include "screens/flow/BaseNewRewardItem.h"
#include "screens/flow/PopWindowShowCtrl.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/flow/RewardAniDataHelper.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/UINodes.h"
#include "tests/support/EngineFixture.h"

namespace {

using KestinGame::PropType;
using PelkoParade::QD::PropChangedReason;
using PelkoParade::UI::PropsReduceWindow;
using PelkoParade::UI::RewardAniDataHelper;

TEST(SpendCountTest, TheCountTakesAFifthOfASecondPlusUpToThreeTenthsForAThousand) {
    // The time is 0.2 plus 0.3 × |change| / 1000, with the change capped at 1000. A change of 30
    // gives 0.2 + 0.009 = 0.209 in either direction, and 5000 takes no longer than 1000.
    const std::vector<std::pair<int, float>> cases{
        {0, 0.2f}, {30, 0.209f}, {-30, 0.209f}, {1000, 0.5f}, {5000, 0.5f}};
    for (const auto& [change, seconds] : cases) {
        EXPECT_NEAR(PropsReduceWindow::CountSeconds(100, 100 + change), seconds, 1e-5f) << change;
    }
}

TEST(RewardFlightTest, OneIconPerUnitGainedAndNoneForASpend) {
    // Going from 2 to 5 gives 3 icons. An unchanged or falling count gives an empty list, so
    // front() may be called only after a gain.
    EXPECT_EQ(RewardAniDataHelper::GetMoveAniData({PropType::Hint, 2, 5}).size(), 3u);
    EXPECT_EQ(RewardAniDataHelper::GetMoveAniData({PropType::Gem, 2, 5}).front().itemType, PropType::Gem);
    EXPECT_TRUE(RewardAniDataHelper::GetMoveAniData({PropType::Gem, 5, 5}).empty());
    EXPECT_TRUE(RewardAniDataHelper::GetMoveAniData({PropType::Gem, 30, 0}).empty());
}

TEST(RewardFlightTest, ThePathBendsSidewaysAtTwoFifthsOfTheWay) {
    // A fixed seed makes the random bends the same on each run, and twenty rounds sample the
    // range.
    Engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        const Engine::Vector3 left = RewardAniDataHelper::GetPathCenter({0, 0, 3}, {100, 0, 3}, true);
        // Two fifths of 100 is 40. Over this distance the bend is 5 to 10 sideways, upwards for
        // true and downwards for false, and the depth stays as it was.
        EXPECT_FLOAT_EQ(left.x, 40.0f);
        EXPECT_GE(left.y, 5.0f);
        EXPECT_LE(left.y, 10.0f);
        EXPECT_FLOAT_EQ(left.z, 3.0f);
        const Engine::Vector3 right = RewardAniDataHelper::GetPathCenter({0, 0, 0}, {100, 0, 0}, false);
        EXPECT_LE(right.y, -5.0f);
        EXPECT_GE(right.y, -10.0f);
        const Engine::Vector3 start = RewardAniDataHelper::GetStartPos(i);
        // The start area includes its lower limits but not its upper ones.
        EXPECT_TRUE(start.x >= -80 && start.x < 80 && start.y >= -64 && start.y < 64);
    }
}

class SpendWindowTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    // The callback keeps a reference to the caller's counter, so that counter has to live until
    // the count has ended.
    void Spend(int start, int end, float delay, int& calls) {
        PropsReduceWindow::PlayPropReduceAni(
            PropChangedReason::unlockPic, PropType::Gem, start, end, [&calls] { ++calls; }, delay);
    }
    static bool Shown() { return Manager().IsWindowShown<PropsReduceWindow>(); }
};

TEST_F(SpendWindowTest, AChangeOfNothingStillCountsForTwoFifthsOfASecondAndTheDelay) {
    int calls = 0;
    Spend(12, 12, 0.3f, calls);
    // The end is due at 0.4 + 0.3 = 0.7 seconds. At 0.65 the callback has not run, and at 0.75 it
    // has run once.
    StepSeconds(0.65f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Shown());
    StepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown());
}

TEST_F(SpendWindowTest, ASecondSpendWhileCountingIsAnsweredAtOnceAndTheFirstEndsAsPlanned) {
    int first = 0;
    int second = 0;
    Spend(130, 100, 0.5f, first);
    StepSeconds(0.2f);
    // The first spend is still in its delay. The second gets its callback inside the call and is
    // not played, so no caller is left waiting.
    Spend(100, 50, 0.0f, second);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    StepSeconds(0.8f);
    EXPECT_EQ(first, 1);
    // The number ends at the first spend's 100, not at the second's 50.
    EXPECT_EQ(Manager().GetWindow<PropsReduceWindow>(false, false)->gemProp()->numTxt()->GetText(), "100");
}

TEST_F(SpendWindowTest, ARewardLineWithoutACountShowsAQuestionMark) {
    Engine::SceneObject* line =
        ScreenTests::UINodes::Node("Line", ScreenTests::UINodes::Canvas(), {0, 0}, {400, 80});
    ScreenTests::UINodes::Node("Num", line, {0, 0}, {400, 80})->AddComponent<Engine::Text>();
    auto* item = line->AddComponent<PelkoParade::UI::BaseNewRewardItem>();
    item->Init();
    // A count of 0 stands for unknown and shows a question mark. The type was not set, so the
    // default, gems, supplies the name.
    item->Refresh(0);
    EXPECT_EQ(item->numTxt()->GetText(), "Gems x ?");
    // The type is read at each Refresh, so changing it alone does not alter the text until the
    // next call.
    item->itemType = PropType::Hint;
    item->Refresh(4);
    EXPECT_EQ(item->numTxt()->GetText(), "Hints x 4");
}

class PopPacingTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
protected:
    // The pause count lives in a singleton and would otherwise carry over into the next test.
    ~PopPacingTest() override {
        KavoFramWork::SingletonTestAccess::Reset<PelkoParade::UI::PopWindowShowCtrl>();
    }
    static PelkoParade::UI::PopWindowShowCtrl& Pacing() {
        return *PelkoParade::UI::PopWindowShowCtrl::Instance();
    }
    static bool QueuePaused() { return KavoFramWork::PopManager::Instance()->Pause(); }
};

TEST_F(PopPacingTest, TheQueuePausesOnlyWhileThePauseCountIsAboveZero) {
    // Paused by hand first, so that the running queue below is proven to come from OnGameMainInit.
    KavoFramWork::PopManager::Instance()->SetPause(true);
    Pacing().OnGameMainInit();
    EXPECT_FALSE(QueuePaused()) << "the built main window starts the queue";
    // A release without a pause takes the count from 0 to -1. The next pause only brings it back
    // to 0, so the queue keeps running until a second one makes it 1.
    Pacing().TryToPause(false);
    EXPECT_EQ(Pacing().PauseCount(), -1);
    Pacing().TryToPause(true);
    EXPECT_FALSE(QueuePaused());
    Pacing().TryToPause(true);
    EXPECT_TRUE(QueuePaused());
    Pacing().TryToPause(false);
    EXPECT_FALSE(QueuePaused());
}

}  // namespace
