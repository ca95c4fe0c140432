#include "framework/core/kernel/RoutineController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineInfo.h"
#include "tests/support/EngineFixture.h"

namespace {

using KavoFramWork::RoutineController;

class RoutineControllerTest : public TestSupport::EngineFixture {};

TEST_F(RoutineControllerTest, DelayOfZeroOrLessNeverRunsInsideTheCall) {
    for (float delay : {0.0f, -2.0f}) {
        int calls = 0;
        RoutineController::DelayDoAction(delay, [&] { ++calls; });
        EXPECT_EQ(calls, 0) << delay;
        Step();
        EXPECT_EQ(calls, 1) << delay;
    }
}

TEST_F(RoutineControllerTest, ScaledDelayStandsStillAtTimeScaleZeroWhileRealDelayRuns) {
    bool scaled = false;
    bool real = false;
    Engine::Time::SetTimeScale(0.0f);
    RoutineController::DelayDoAction(0.5f, [&] { scaled = true; });
    RoutineController::DelayDoAction(0.5f, true, [&] { real = true; });
    Step(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);

    Engine::Time::SetTimeScale(1.0f);
    Step(29);
    EXPECT_FALSE(scaled);
    Step(2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineControllerTest, NullActionsAndRoutinesStartNothing) {
    RoutineController::DelayDoAction(0.1f, nullptr);
    RoutineController::DelayDoActionNextFrame(nullptr);
    RoutineController::DelayDoActionOnMultiFrame(2, nullptr);
    EXPECT_FALSE(RoutineController::DoRoutine(Engine::Routine()));
    EXPECT_EQ(RoutineController::CreateRoutine(Engine::Routine()), nullptr);
    EXPECT_EQ(GetRuntime().GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineControllerTest, FrameCountedActions) {
    int nextFrame = 0;
    RoutineController::DelayDoActionNextFrame([&] { ++nextFrame; });
    EXPECT_EQ(nextFrame, 0);
    Step();
    EXPECT_EQ(nextFrame, 1);

    int atOnce = 0;
    RoutineController::DelayDoActionOnMultiFrame(0, [&] { ++atOnce; });
    EXPECT_EQ(atOnce, 1);

    int third = 0;
    RoutineController::DelayDoActionOnMultiFrame(3, [&] { ++third; });
    Step(2);
    EXPECT_EQ(third, 0);
    Step();
    EXPECT_EQ(third, 1);
}

TEST_F(RoutineControllerTest, DelayedNestedRoutineRunsAfterTheWait) {
    std::vector<std::string> log;
    auto inner = [&]() -> Engine::Routine {
        log.push_back("inner start");
        co_await Engine::NextFrame{};
        log.push_back("inner end");
    };
    RoutineController::DoRoutine(RoutineController::Cor_DelayDoCor(0.5f, false, inner()));
    Step(25);
    EXPECT_TRUE(log.empty());
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end"}));
}

TEST_F(RoutineControllerTest, FailingActionEndsOnlyItsRoutine) {
    int calls = 0;
    RoutineController::DelayDoActionNextFrame([] { throw std::runtime_error("action failed"); });
    RoutineController::DelayDoActionNextFrame([&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 1);
}

Engine::Routine Counter(int& steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++steps;
        co_await Engine::NextFrame{};
    }
}

class RoutineInfoTest : public TestSupport::EngineFixture {};

TEST_F(RoutineInfoTest, PausedHandleYieldsWithoutAdvancing) {
    int steps = 0;
    auto info = RoutineController::CreateRoutine(Counter(steps, 10));
    info->Start();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(info->Start());
    info->Pause();
    Step(5);
    EXPECT_EQ(steps, 1);
    info->Unpause();
    Step(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineInfoTest, StopRaisesFinishedOnlyWhenAsked) {
    for (bool callFinish : {false, true}) {
        int steps = 0;
        int finished = 0;
        auto info = RoutineController::CreateRoutine(Counter(steps, 10));
        KavoFramWork::Subscription subscription = info->onFinished.Subscribe([&] { ++finished; });
        info->Start();
        info->Stop(callFinish);
        EXPECT_FALSE(info->isRunning());
        EXPECT_EQ(finished, 0);
        Step(3);
        EXPECT_EQ(finished, callFinish ? 1 : 0);
        EXPECT_EQ(steps, 1);
    }
}

TEST_F(RoutineInfoTest, RunsToItsEndAndRaisesFinishedOnce) {
    int steps = 0;
    int finished = 0;
    auto info = RoutineController::CreateRoutine(Counter(steps, 3));
    KavoFramWork::Subscription subscription = info->onFinished.Subscribe([&] { ++finished; });
    info->Start();
    Step(10);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(info->isRunning());
}

TEST_F(RoutineInfoTest, ExecuteToEndRunsNestedRoutinesAtOnce) {
    std::vector<std::string> log;
    auto inner = [&]() -> Engine::Routine {
        log.push_back("inner");
        co_await Engine::WaitForSeconds{100.0f};
        log.push_back("inner done");
    };
    auto outer = [&]() -> Engine::Routine {
        log.push_back("outer");
        co_await inner();
        co_await Engine::WaitFrames{50};
        log.push_back("outer done");
    };
    int finished = 0;
    auto info = RoutineController::CreateRoutine(outer());
    KavoFramWork::Subscription subscription = info->onFinished.Subscribe([&] { ++finished; });
    info->ExecuteToEnd(true);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "inner done", "outer done"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(info->isExecutingToEnd());
    // Starting the finished handle again ends at once without visible effect.
    info->Start();
    Step(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(RoutineInfoTest, StartedDriverEndsSilentlyAfterExecuteToEnd) {
    int steps = 0;
    int finished = 0;
    auto info = RoutineController::CreateRoutine(Counter(steps, 5));
    KavoFramWork::Subscription subscription = info->onFinished.Subscribe([&] { ++finished; });
    info->Start();
    info->ExecuteToEnd(false);
    EXPECT_EQ(steps, 5);
    Step(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(steps, 5);
}

}  // namespace
