#include "framework/core/events/TimeEventManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/GameResponse.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/EngineFixture.h"

namespace {

using KavoFramWork::CEventManager;
using KavoFramWork::CEventType;
using KavoFramWork::TimeEventManager;

class TimeEventManagerTest : public TestSupport::EngineFixture {
protected:
    TimeEventManagerTest() {
        KavoFramWork::SingletonTestAccess::Reset<CEventManager>();
        // Long frames keep their full length in scaled time.
        GetRuntime().GetTimeState().maximumDeltaTime = 10.0f;
        m_Tick = GameResponse().Subscribe([this] { m_Ticks.push_back(Engine::Time::FrameCount()); });
        m_Manager = TimeEventManager::Instance();
    }
    ~TimeEventManagerTest() override { KavoFramWork::SingletonTestAccess::Reset<CEventManager>(); }
    static KavoFramWork::Action<>& GameResponse() { return KestinGame::GameResponse::Common::onSecondTick; }

    std::vector<int> m_Ticks;
    KavoFramWork::Subscription m_Tick;
    TimeEventManager* m_Manager = nullptr;
};

TEST_F(TimeEventManagerTest, SecondTickAtSixtyFramesPerSecond) {
    Step(59);
    EXPECT_TRUE(m_Ticks.empty());
    Step(2);
    ASSERT_EQ(m_Ticks.size(), 1u);
    int first = m_Ticks.front();
    EXPECT_TRUE(first == 60 || first == 61) << first;
    Step(600);
    ASSERT_EQ(m_Ticks.size(), 11u);
    EXPECT_NEAR(m_Ticks.back() - first, 600, 1);
}

TEST_F(TimeEventManagerTest, LongFrameCatchesUpOneDispatchPerFrame) {
    GetClock().SetNextFrameStep(3.5);
    Step();
    EXPECT_EQ(m_Ticks, (std::vector<int>{1}));
    Step();
    Step();
    EXPECT_EQ(m_Ticks, (std::vector<int>{1, 2, 3}));
    // The countdown is positive again (500 ms minus two short frames).
    Step(20);
    EXPECT_EQ(m_Ticks.size(), 3u);
}

TEST_F(TimeEventManagerTest, TimersStandStillAtTimeScaleZero) {
    Engine::Time::SetTimeScale(0.0f);
    Step(600);
    EXPECT_TRUE(m_Ticks.empty());
}

TEST_F(TimeEventManagerTest, RegisteringAgainKeepsThePlaceWithAFreshCountdown) {
    std::vector<CEventType> order;
    for (CEventType type : {CEventType::RequestSaveGameData, CEventType::GUIDE_NEXT_STEP}) {
        CEventManager::Instance()->RegistEvent(
            type, KavoFramWork::EventHandler::From(
                      [&order, type](KavoFramWork::IEventData*) { order.push_back(type); }));
    }
    m_Manager->RegistLoopTimer(CEventType::RequestSaveGameData, 100.0f);
    m_Manager->RegistLoopTimer(CEventType::GUIDE_NEXT_STEP, 100.0f);
    Step(3);
    m_Manager->RegistLoopTimer(CEventType::RequestSaveGameData, 100.0f);
    // GUIDE_NEXT_STEP fires first; then both once more in list order.
    Step(4);
    EXPECT_EQ(order, (std::vector<CEventType>{CEventType::GUIDE_NEXT_STEP}));
    Step(3);
    EXPECT_EQ(order, (std::vector<CEventType>{CEventType::GUIDE_NEXT_STEP, CEventType::RequestSaveGameData}));
    order.clear();
    Step(3);
    EXPECT_EQ(order, (std::vector<CEventType>{CEventType::GUIDE_NEXT_STEP}));

    m_Manager->RemoveLoopTimer(CEventType::GUIDE_NEXT_STEP);
    m_Manager->RemoveLoopTimer(CEventType::RequestNativeWrite);
    order.clear();
    Step(12);
    EXPECT_EQ(order,
              (std::vector<CEventType>{CEventType::RequestSaveGameData, CEventType::RequestSaveGameData}));
}

TEST_F(TimeEventManagerTest, DelayProcDispatchesOnceAfterItsScaledDelay) {
    int calls = 0;
    CEventManager::Instance()->RegistEvent(
        CEventType::RequestHideActionLinkWindow,
        KavoFramWork::EventHandler::From([&](KavoFramWork::IEventData* data) {
            EXPECT_EQ(data, nullptr);
            ++calls;
        }));
    m_Manager->DelayProc(CEventType::RequestHideActionLinkWindow, 250);
    Step(14);
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    Step(60);
    EXPECT_EQ(calls, 1);
}

}  // namespace
