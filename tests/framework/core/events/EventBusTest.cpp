/*
 * Tests the event bus and the record that keeps track of what an owner type registered on it.
 * Handlers append to a shared log, and the tests compare that log to see who ran, in what order
 * and with which payload. The bus and the record are singletons, so the fixture resets both around
 * each test. EventHandlerCtrl adds handlers to the bus and later removes them by owner, while the
 * other tests talk to the bus directly.
 */
#include "framework/core/events/CEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/events/EventHandlerCtrl.h"
#include "framework/core/tools/StaticTool.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"

namespace {

using KavoFramWork::CEventManager;
using KavoFramWork::CEventType;
using KavoFramWork::EventHandler;
using KavoFramWork::IEventData;

// A listener that writes to the log of its test. Handlers are bound to its address, so it has to
// stay alive and in place while events can still reach it.
struct Screen {
    std::vector<std::string>* log;
    void OnChangeScene(IEventData* data) {
        std::optional<std::string> name = KavoFramWork::StaticTool::Translate<std::string>(data);
        log->push_back(name.value_or("<none>"));
    }
    // An event sent without a payload arrives as a null pointer, so handlers must not read data
    // unchecked.
    void OnTick(IEventData* data) { log->push_back(data == nullptr ? "tick" : "tick with data"); }
    // Made anew each time, as a listener that registers on show and removes on hide does.
    EventHandler MakeHandler() { return EventHandler::Bind(this, &Screen::OnChangeScene); }
};

class EventBusTest : public ::testing::Test {
protected:
    EventBusTest() { Reset(); }
    // The reset after the test drops handlers that point to a Screen or a log that is gone by the
    // time the next test runs.
    ~EventBusTest() override { Reset(); }
    static void Reset() {
        KavoFramWork::SingletonTestAccess::Reset<CEventManager>();
        KavoFramWork::SingletonTestAccess::Reset<KavoFramWork::EventHandlerCtrl>();
    }
    // Fetches the instance on each call, so no pointer from before a reset is kept.
    CEventManager& Bus() { return *CEventManager::Instance(); }
    std::vector<std::string> log;
};

TEST_F(EventBusTest, PayloadsReachHandlersInRegistrationOrder) {
    Screen screen{&log};
    Bus().RegistEvent(CEventType::RequestChangeScene, screen.MakeHandler());
    Bus().RegistEvent(CEventType::Tick_Second, EventHandler::Bind(&screen, &Screen::OnTick));
    Bus().DispatchEvent_Auto(CEventType::RequestChangeScene, std::string("GameMain"));
    Bus().DispatchEvent(CEventType::Tick_Second);
    // An int id reaches the same chain; a payload of another type reads as none.
    Bus().DispatchEvent_Auto(static_cast<int>(CEventType::RequestChangeScene), 42);
    // Nobody listens to this type; the dispatch must pass without effect.
    Bus().DispatchEvent(CEventType::RequestExitGame);
    EXPECT_EQ(log, (std::vector<std::string>{"GameMain", "tick", "<none>"}));
}

TEST_F(EventBusTest, TwiceRegisteredRunsTwiceAndHandlersMadeAnewAreRemovedByIdentity) {
    Screen screen{&log};
    Bus().RegistEvent(CEventType::RequestChangeScene, screen.MakeHandler());
    Bus().RegistEvent(CEventType::RequestChangeScene, screen.MakeHandler());
    Bus().DispatchEvent_Auto(CEventType::RequestChangeScene, std::string("a"));
    EXPECT_EQ(log.size(), 2u);

    // Takes off one registration, not both, though the two handlers are equal. The next dispatch
    // therefore logs "b" once.
    Bus().RemoveEvent(CEventType::RequestChangeScene, screen.MakeHandler());
    log.clear();
    Bus().DispatchEvent_Auto(CEventType::RequestChangeScene, std::string("b"));
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));

    Bus().RemoveEvent(CEventType::RequestChangeScene, screen.MakeHandler());
    // Nothing is left to remove here, and the type in the next line never had a handler. Both
    // calls have to be harmless.
    Bus().RemoveEvent(CEventType::RequestChangeScene, screen.MakeHandler());
    Bus().RemoveEvent(CEventType::GUIDE_NEXT_STEP, screen.MakeHandler());
    log.clear();
    Bus().DispatchEvent_Auto(CEventType::RequestChangeScene, std::string("c"));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, DispatchRunsTheChainAsItStoodWhenItBegan) {
    // Declared empty first, so that the lambda below can capture it by reference and find the
    // finished handler when it runs.
    EventHandler self;
    EventHandler late = EventHandler::From([&](IEventData*) { log.push_back("late"); });
    self = EventHandler::From([&](IEventData*) {
        log.push_back("self");
        // The handler takes itself off and adds another while its own chain is running. The
        // current dispatch must neither skip "other" nor reach "late"; the changes count from the
        // next one.
        Bus().RemoveEvent(CEventType::GUIDE_CLICK_MASK, self);
        Bus().RegistEvent(CEventType::GUIDE_CLICK_MASK, late);
    });
    Bus().RegistEvent(CEventType::GUIDE_CLICK_MASK, self);
    Bus().RegistEvent(CEventType::GUIDE_CLICK_MASK,
                      EventHandler::From([&](IEventData*) { log.push_back("other"); }));
    Bus().DispatchEvent(CEventType::GUIDE_CLICK_MASK);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other"}));
    log.clear();
    Bus().DispatchEvent(CEventType::GUIDE_CLICK_MASK);
    // The new handler went to the end of the chain, behind the one that was already there.
    EXPECT_EQ(log, (std::vector<std::string>{"other", "late"}));

    Bus().RemoveAllEvent(CEventType::GUIDE_CLICK_MASK);
    log.clear();
    Bus().DispatchEvent(CEventType::GUIDE_CLICK_MASK);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, OwnerRecordRemovesWhatItAdded) {
    Screen screen{&log};
    auto& ctrl = *KavoFramWork::EventHandlerCtrl::Instance();
    // The template argument is the owner's type, under which the record files the handler as well
    // as passing it to the bus.
    ctrl.RegistEvent<Screen>(CEventType::RequestChangeScene, screen.MakeHandler());
    ctrl.RegistEvent<Screen>(CEventType::Tick_Second, EventHandler::Bind(&screen, &Screen::OnTick));
    // An empty handler is offered on purpose; the removal and the dispatch at the end have to cope
    // with it.
    ctrl.RegistEvent<Screen>(CEventType::Tick_Second, EventHandler());

    // A handler the owner never recorded is refused and the bus keeps its chain.
    Screen other{&log};
    // The same method on a different object is a different handler. The type int in the next line
    // has no record, so it cannot remove a handler that belongs to Screen.
    EXPECT_FALSE(ctrl.RemoveEvent<Screen>(CEventType::RequestChangeScene, other.MakeHandler()));
    EXPECT_FALSE(ctrl.RemoveEvent<int>(CEventType::RequestChangeScene, screen.MakeHandler()));
    Bus().DispatchEvent_Auto(CEventType::RequestChangeScene, std::string("kept"));
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));

    EXPECT_TRUE(ctrl.RemoveEvent<Screen>(CEventType::RequestChangeScene, screen.MakeHandler()));
    // The emptied type is skipped; the rest comes off the bus and the record is dropped.
    EXPECT_TRUE(ctrl.RemoveAllEvent<Screen>());
    // The record went with the first call, so there is nothing left to remove and the answer is
    // false.
    EXPECT_FALSE(ctrl.RemoveAllEvent<Screen>());
    log.clear();
    Bus().DispatchEvent_Auto(CEventType::RequestChangeScene, std::string("gone"));
    // Checks the second type too, which was never removed by hand but only through RemoveAllEvent.
    Bus().DispatchEvent(CEventType::Tick_Second);
    EXPECT_TRUE(log.empty());
}

}  // namespace
