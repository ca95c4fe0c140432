/*
 * Runs the game's calendar against a controlled clock and checks when a change of day or a server
 * time raises events, and in which order. The fixture supplies both time sources and lets the
 * event handlers append short names to one list, which the tests compare as a whole. The clock
 * source goes in before a test first asks for the time manager. Stepping frames moves the
 * monotonic time, and midnight is two seconds after the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/TimeCenter.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/tools/TimeManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
using KestinGame::GameResponse;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A game clock whose wall time starts two seconds before a local midnight and whose monotonic
// time follows the engine's virtual clock.
class ClockTest : public TestSupport::EngineFixture {
protected:
    ClockTest() {
        TrellTools::Init();
        m_Start = *LocalTime::Make({2024, 5, 9, 23, 59, 58, 0});
        // The wall time stays fixed at m_Start, so the passage of time comes from the second
        // function alone. Both read the fixture's members at call time, so a later change to
        // m_Extra takes effect at once.
        TimeCenter::Instance()->SetClockSource(
            {[this] { return m_Start; },
             [this] {
                 return std::chrono::duration_cast<TimeCenter::Duration>(
                     std::chrono::duration<double>(Engine::Time::RealtimeSinceStartup() + m_Extra));
             }});
        m_Subscriptions.push_back(GameResponse::Common::onEnterTomorrow.Subscribe(
            [this](const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) {
                m_Events.push_back("tomorrow");
            }));
        m_Subscriptions.push_back(GameResponse::Common::onAfterEnterTomorrow.Subscribe(
            [this](const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) { m_Events.push_back("after"); }));
        m_Subscriptions.push_back(GameResponse::Common::onUpdateNetTime.Subscribe(
            [this](const std::shared_ptr<KestinGame::UpdateNetTimeArgs>&) { m_Events.push_back("net"); }));
        m_Subscriptions.push_back(GameResponse::Common::onAfterUpdateNetTime.Subscribe(
            [this](const std::shared_ptr<KestinGame::UpdateNetTimeArgs>&) {
                m_Events.push_back("afterNet");
            }));
        CEventManager::Instance()->RegistEvent(
            CEventType::RequestRefreshUserRecord,
            EventHandler::From([this](IEventData*) { m_Events.push_back("bus"); }));
    }
    // The event manager is a singleton and outlives the fixture. Its handler holds this fixture's
    // pointer, so it must go before the fixture does; the call drops every handler of that event
    // type.
    ~ClockTest() override { CEventManager::Instance()->RemoveAllEvent(CEventType::RequestRefreshUserRecord); }

    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, since a
    // product such as 1.2 * 60 may fall just under 72 and be cut to 71.
    void StepSeconds(double value) { Step(static_cast<int>(value * 60.0 + 0.5)); }

    LocalTime::TimePoint m_Start;
    // Extra seconds on the monotonic clock, which let a test move time without running a frame.
    double m_Extra = 0.0;
    std::vector<std::string> m_Events;
    // Declared after m_Events and so destroyed before it, while the list its handlers write to
    // still exists.
    std::vector<Subscription> m_Subscriptions;
};

TEST_F(ClockTest, MidnightRaisesTheDayChangeOnceInOrder) {
    TimeManager* manager = TimeManager::Instance();
    EXPECT_EQ(manager->GetDate(), LocalTime::DateOf(m_Start));
    StepSeconds(1.5);
    EXPECT_TRUE(m_Events.empty());
    // The first 1.5 seconds end at 23:59:59.5 and these two end at 00:00:01.5, so midnight falls
    // inside this step.
    StepSeconds(2.0);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"bus", "tomorrow", "after"}));
    EXPECT_EQ(LocalTime::Split(manager->GetDate()).day, 10);
    StepSeconds(5.0);
    EXPECT_EQ(m_Events.size(), 3u);

    // Back across midnight and forward again: that day was already seen.
    manager->UpdateTime(static_cast<std::uint64_t>(
        std::chrono::duration_cast<seconds>((m_Start - seconds(10)).time_since_epoch()).count()));
    // The server time put the clock at 23:59:48, and 15 seconds later it is 00:00:03. The second
    // crossing adds no day events because that date is already recorded; the two net entries come
    // from the first UpdateTime call.
    StepSeconds(15.0);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"bus", "tomorrow", "after", "net", "afterNet"}));
    EXPECT_TRUE(manager->IsExistDate(manager->GetTime()));
}

TEST_F(ClockTest, NoDayChangeWhilePaused) {
    TimeManager::Instance();
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(10.0);
    EXPECT_TRUE(m_Events.empty());
    Engine::Time::SetTimeScale(1.0f);
    // Real time passed midnight during the pause, but the check follows scaled time. It must still
    // notice the missed midnight soon after the scale returns, and report it once.
    StepSeconds(1.2);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"bus", "tomorrow", "after"}));
}

TEST_F(ClockTest, ServerTimeRebasesAndTheFirstCallRaisesNetTimeOnce) {
    TimeManager* manager = TimeManager::Instance();
    EXPECT_FALSE(manager->IsNetTime());
    auto before = TimeCenter::Instance()->TimeValue();
    manager->UpdateTime(0);  // leaves the clock, but counts as the first server reply
    EXPECT_TRUE(manager->IsNetTime());
    EXPECT_EQ(m_Events, (std::vector<std::string>{"net", "afterNet"}));
    EXPECT_EQ(TimeCenter::Instance()->TimeValue(), before);

    // The argument is in seconds since the epoch. No frame runs between the call and the check, so
    // the time must equal the given value exactly.
    manager->UpdateTime(86400);
    EXPECT_EQ(m_Events.size(), 2u) << "a second call raises nothing";
    EXPECT_EQ(TimeCenter::Instance()->TimeValue(), LocalTime::TimePoint(seconds(86400)));
    m_Extra = 0.25;  // the monotonic clock moves on
    EXPECT_EQ(TimeCenter::Instance()->TimeValue(), LocalTime::TimePoint(seconds(86400) + milliseconds(250)));
}

TEST_F(ClockTest, AddDateCountShiftsTheCounterNotTheTime) {
    TimeManager* manager = TimeManager::Instance();
    GamePrefs::SetInt("active_date_count", 4);
    auto time = manager->AddDateCount(1);
    EXPECT_EQ(GamePrefs::GetInt("active_date_count"), 5);
    // Adding a day raises the stored count from 4 to 5, but the returned time must stay near the
    // start instead of jumping 24 hours ahead.
    EXPECT_LT(time - m_Start, std::chrono::hours(1));
}

}  // namespace
