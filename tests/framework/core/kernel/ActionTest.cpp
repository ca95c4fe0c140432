#include "framework/core/kernel/Action.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KavoFramWork::Action;
using KavoFramWork::Delegate;

struct Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "other" + std::to_string(value)); }
};

class ListenerComponent final : public Engine::Behaviour {
public:
    int calls = 0;
    void OnEvent(int) { ++calls; }
};

TEST(ActionTest, HandlersRunInOrderAndTwiceWhenAddedTwice) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Action<int> action;
    action.Add(&a, &Listener::OnEvent);
    action.Add(&b, &Listener::OnEvent);
    action.Add(&a, &Listener::OnEvent);
    action.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    // Removal matches owner and method of a handler made anew, and takes the last one added.
    log.clear();
    EXPECT_TRUE(action.Remove(Delegate<int>::Bind(&a, &Listener::OnEvent)));
    action.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

    // Another method of the same owner, or the same method of another owner, is not equal.
    EXPECT_FALSE(action.Remove(&a, &Listener::OnOther));
    Listener c{&log, "c"};
    EXPECT_FALSE(action.Remove(&c, &Listener::OnEvent));
    EXPECT_EQ(action.Count(), 2u);
}

TEST(ActionTest, DispatchRunsTheListAsItStoodWhenItBegan) {
    Action<> action;
    std::vector<std::string> log;
    KavoFramWork::Subscription added;
    Delegate<> self;
    self = Delegate<>::From([&] {
        log.push_back("self");
        action.Remove(self);
        added = action.Subscribe([&] { log.push_back("added"); });
    });
    action.Add(self);
    KavoFramWork::Subscription last = action.Subscribe([&] { log.push_back("last"); });

    action.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last"}));
    log.clear();
    action.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"last", "added"}));
}

TEST(ActionTest, HandlerRemovingALaterOneDuringDispatchDoesNotStopItThisTime) {
    Action<> action;
    int laterCalls = 0;
    KavoFramWork::Subscription later;
    KavoFramWork::Subscription first = action.Subscribe([&] { later.Unsubscribe(); });
    later = action.Subscribe([&] { ++laterCalls; });
    action.Invoke();
    action.Invoke();
    EXPECT_EQ(laterCalls, 1);
}

TEST(ActionTest, FailingHandlerIsLoggedAndTheOthersStillRun) {
    TestSupport::LogCapture capture;
    Action<> action;
    int calls = 0;
    KavoFramWork::Subscription failing = action.Subscribe([] { throw std::runtime_error("boom"); });
    KavoFramWork::Subscription after = action.Subscribe([&] { ++calls; });
    action.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "boom"));
}

TEST(ActionTest, SubscriptionHandleRemovesOnDestructionAndOutlivesTheAction) {
    int calls = 0;
    auto action = std::make_unique<Action<>>();
    {
        KavoFramWork::Subscription scoped = action->Subscribe([&] { ++calls; });
        EXPECT_TRUE(scoped.IsActive());
        action->Invoke();
    }
    action->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(action->HasSubscribers());

    KavoFramWork::Subscription dangling = action->Subscribe([&] { ++calls; });
    action.reset();
    EXPECT_FALSE(dangling.IsActive());
    dangling.Unsubscribe();
}

TEST(ActionTest, SharedOwnerIsNotKeptAliveAndIsSkippedOnceGone) {
    std::vector<std::string> log;
    auto owner = std::make_shared<Listener>(Listener{&log, "s"});
    Action<int> action;
    action.Add(Delegate<int>::Bind(owner, &Listener::OnEvent));
    owner.reset();
    action.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(action.HasSubscribers());
}

class ActionOwnerTest : public TestSupport::EngineFixture {};

TEST_F(ActionOwnerTest, DestroyedEngineOwnerIsSkipped) {
    auto* object = Engine::SceneObject::Create("listener");
    auto* listener = object->AddComponent<ListenerComponent>();
    Action<int> action;
    action.Add(listener, &ListenerComponent::OnEvent);
    int lambdaCalls = 0;
    KavoFramWork::Subscription owned = action.Subscribe(listener, [&](int) { ++lambdaCalls; });
    action.Invoke(1);
    EXPECT_EQ(listener->calls, 1);

    Engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(action.HasSubscribers());
    action.Invoke(2);
    EXPECT_EQ(lambdaCalls, 1);
}

}  // namespace
