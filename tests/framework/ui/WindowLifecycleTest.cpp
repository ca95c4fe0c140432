#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/kernel/TypeName.h"
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using namespace WindowTestSupport;
using Lines = std::vector<std::string>;

class WindowLifecycleTest : public WindowFixture {};

// The window's hooks run before its listeners in every step; listeners on an inactive child hear
// every step too; IsShown is still false before a show and the lock is off after it.
TEST_F(WindowLifecycleTest, ShowAndHideRunTheStepsInOrder) {
    LifecycleWindow* window = Manager().ShowWindow<LifecycleWindow>(false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Journal::Lines(),
              (Lines{"OnAwake", "OnInitProperty", "OnInit", "root:Init", "hidden:Init", "OnInitEnd",
                     "root:InitEnd", "hidden:InitEnd", "OnBeforeShow shown=0", "root:BeforeShow",
                     "hidden:BeforeShow", "OnShow active=1", "root:Show", "hidden:Show", "OnAfterShow lock=0",
                     "root:AfterShow", "hidden:AfterShow"}));
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(window->IsLock());

    Journal::Clear();
    Manager().HideWindow<LifecycleWindow>(false);
    EXPECT_EQ(Journal::Lines(),
              (Lines{"OnBeforeHide", "root:BeforeHide", "hidden:BeforeHide", "OnHide", "root:Hide",
                     "hidden:Hide", "OnAfterHide shown=0 active=0", "root:AfterHide", "hidden:AfterHide"}));
    EXPECT_FALSE(window->GetSceneObject()->GetActiveSelf());

    // A second show runs only the show steps, and again sees IsShown false first.
    Journal::Clear();
    EXPECT_EQ(Manager().ShowWindow<LifecycleWindow>(false), window);
    EXPECT_EQ(Journal::Lines().front(), "OnBeforeShow shown=0");
    EXPECT_EQ(Journal::Lines().size(), 9u);
}

// Showing a shown window, or hiding a hidden one, does nothing at all.
TEST_F(WindowLifecycleTest, RepeatedShowsAndHidesDoNothing) {
    int shows = 0;
    int completions = 0;
    Manager().AddOnWindowShowImmediate(UIManager::WindowEvent::Handler::From([&](BaseWindow*) { ++shows; }));
    NormalA* window = Manager().ShowWindow<NormalA>(false);
    Journal::Clear();
    EXPECT_EQ(Manager().ShowWindow<NormalA>([&] { ++completions; }), window);
    EXPECT_TRUE(Journal::Lines().empty());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(completions, 0);

    int popChecks = 0;
    CEventManager::Instance()->RegistEvent(CEventType::RequestPopManagerCheckImmediately,
                                           EventHandler::From(window, [&](IEventData*) { ++popChecks; }));
    Manager().HideWindow<NormalB>(false);
    Manager().HideWindow<NormalA>([&] { ++completions; });
    Manager().HideWindow<NormalA>([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(popChecks, 1);
}

// Without an animation a show and a hide finish inside the call, the completion before the event.
TEST_F(WindowLifecycleTest, CompletionsComeBeforeTheEvents) {
    Lines order;
    Manager().AddOnWindowShowImmediate(
        UIManager::WindowEvent::Handler::From([&](BaseWindow*) { order.push_back("shown event"); }));
    Manager().AddOnWindowHideImmediate(
        UIManager::WindowEvent::Handler::From([&](BaseWindow*) { order.push_back("hidden event"); }));
    // An animated request to a window without animations plays none.
    Manager().ShowWindow<NormalA>([&] { order.push_back("show done"); });
    Manager().HideWindow<NormalA>([&] { order.push_back("hide done"); });
    EXPECT_EQ(order, (Lines{"show done", "shown event", "hide done", "hidden event"}));
}

// A hide during the enter animation does not cancel it: its completion still runs AfterShow and the
// show's completion.
TEST_F(WindowLifecycleTest, EnterAnimationCompletesAfterAnEarlyHide) {
    int showDone = 0;
    AnimatedWindow* window = Manager().ShowWindow<AnimatedWindow>([&] { ++showDone; });
    EXPECT_TRUE(Manager().IsWindowShown<AnimatedWindow>());
    EXPECT_TRUE(window->IsLock());
    Manager().HideWindow<AnimatedWindow>(false);
    EXPECT_FALSE(window->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(showDone, 0);
    window->FinishEnter();
    EXPECT_EQ(showDone, 1);
    EXPECT_FALSE(window->IsLock());
}

// A show during the exit animation runs the show steps again; the exit's end then does nothing: no
// deactivation, no after-hide, no completion.
TEST_F(WindowLifecycleTest, ShowDuringTheExitAnimationCancelsTheDeactivation) {
    AnimatedWindow* window = Manager().ShowWindow<AnimatedWindow>(false);
    int hideDone = 0;
    Manager().HideWindow<AnimatedWindow>([&] { ++hideDone; });
    EXPECT_FALSE(Manager().IsWindowShown<AnimatedWindow>());
    EXPECT_TRUE(window->GetSceneObject()->GetActiveSelf());
    EXPECT_TRUE(window->IsShown());

    Journal::Clear();
    EXPECT_EQ(Manager().ShowWindow<AnimatedWindow>(false), window);
    EXPECT_EQ(Journal::Lines(), (Lines{"AnimatedWindow:show"}));
    EXPECT_TRUE(Manager().IsWindowShown<AnimatedWindow>());
    window->FinishExit();
    EXPECT_TRUE(window->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(Journal::Count("AnimatedWindow:hidden"), 0);
    EXPECT_EQ(hideDone, 0);

    // Without a new show the exit's end hides it and then completes.
    Manager().HideWindow<AnimatedWindow>([&] { ++hideDone; });
    window->FinishExit();
    EXPECT_FALSE(window->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(Journal::Count("AnimatedWindow:hidden"), 1);
    EXPECT_EQ(hideDone, 1);
}

// A hook (or a completion) that hides or shows its own window during a show or a hide takes over:
// whatever the step, and with or without an animation that ends at once, the window ends in the
// state the hook asked for, each step runs at most once, it is recorded as shown exactly when it
// is active, and the last window event tells the same.
class HookedStepsTest : public WindowLifecycleTest {
protected:
    HookedStepsTest() {
        Manager().AddOnWindowShowImmediate(
            UIManager::WindowEvent::Handler::From([this](BaseWindow*) { events.push_back("shown"); }));
        Manager().AddOnWindowHideImmediate(
            UIManager::WindowEvent::Handler::From([this](BaseWindow*) { events.push_back("hidden"); }));
    }
    ~HookedStepsTest() override { HookedWindow::hook = nullptr; }

    struct Case {
        bool hidePath;     // the hook runs during a hide of the shown window, else during a show
        const char* step;  // a hook step, or "Complete" for the call's completion
        bool hookShows;    // the hook shows the window, else it hides it
    };
    template <class W>
    void Run(const Case& c) {
        const std::string label = std::string(TypeName::Short(typeid(W))) +
                                  (c.hidePath ? " hide, " : " show, ") + c.step +
                                  (c.hookShows ? ": show" : ": hide");
        Manager().HideWindow<W>(false);
        if (c.hidePath) {
            Manager().ShowWindow<W>(false);
        }
        events.clear();
        Journal::Clear();
        std::function<void()> action = c.hookShows
                                           ? std::function<void()>([] { Manager().ShowWindow<W>(false); })
                                           : std::function<void()>([] { Manager().HideWindow<W>(false); });
        const bool onCompletion = std::string(c.step) == "Complete";
        HookedWindow::hookStep = c.step;
        HookedWindow::hook = onCompletion ? nullptr : action;
        std::function<void()> completion = onCompletion ? action : std::function<void()>([] {});
        if (c.hidePath) {
            Manager().HideWindow<W>(completion);
        } else {
            Manager().ShowWindow<W>(completion);
        }
        HookedWindow::hook = nullptr;
        Step();

        W* window = Manager().GetWindow<W>(false, false);
        ASSERT_NE(window, nullptr) << label;
        const bool shown = c.hookShows;
        EXPECT_EQ(Manager().IsWindowShown<W>(), shown) << label;
        EXPECT_EQ(window->GetSceneObject()->GetActiveSelf(), shown) << label;
        EXPECT_EQ(window->IsShown(), shown) << label;
        EXPECT_FALSE(window->IsLock()) << label;
        for (const std::string& line : Journal::Lines()) {
            EXPECT_EQ(Journal::Count(line), 1) << label << ": " << line;
        }
        ASSERT_FALSE(events.empty()) << label;
        EXPECT_EQ(events.back(), shown ? "shown" : "hidden") << label;
        Manager().HideWindow<W>(false);
    }

    std::vector<std::string> events;
};

TEST_F(HookedStepsTest, AHookThatShowsOrHidesItsWindowTakesOver) {
    const Case cases[] = {
        {false, "BeforeShow", false}, {false, "Show", false},      {false, "AfterShow", false},
        {false, "Complete", false},   {false, "BeforeShow", true}, {false, "AfterShow", true},
        {true, "BeforeHide", true},   {true, "Hide", true},        {true, "AfterHide", true},
        {true, "Complete", true},     {true, "BeforeHide", false}, {true, "AfterHide", false},
    };
    for (const Case& c : cases) {
        Run<HookedPlainWindow>(c);
        Run<HookedAnimatedWindow>(c);
    }
}

// Close on a window that overrides neither Hide nor Close is an animated hide; a bus payload hides
// it too.
TEST_F(WindowLifecycleTest, CloseAndBusHideAreAnimatedHides) {
    AnimatedWindow* window = Manager().ShowWindow<AnimatedWindow>(false);
    window->Close();
    EXPECT_FALSE(Manager().IsWindowShown<AnimatedWindow>());
    EXPECT_TRUE(static_cast<bool>(window->pendingExit));
    window->FinishExit();
    Manager().ShowWindow<AnimatedWindow>(false);
    window->Hide(static_cast<IEventData*>(nullptr));
    EXPECT_TRUE(static_cast<bool>(window->pendingExit));
}

// Bound fields are found by path; a missing one fails the creation loudly, naming the template and
// the field, and leaves nothing registered.
TEST_F(WindowLifecycleTest, TemplateFieldsBindByPath) {
    BoundWindow* bound = Manager().ShowWindow<BoundWindow>(false);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->panel, bound->GetSceneObject()->FindChild("Panel")->GetComponent<Engine::Image>());
    EXPECT_NE(bound->title, nullptr);

    TestSupport::LogCapture log;
    EXPECT_EQ(Manager().ShowWindow<MissingFieldWindow>(false), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "UI/Prefabs/Test/Plain: the field 'Panel/Missing' of window "
                             "MissingFieldWindow is missing"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CreateWindow() failed! window = MissingFieldWindow"));
    EXPECT_EQ(Manager().GetWindow<MissingFieldWindow>(false, false), nullptr);
}

TEST_F(WindowLifecycleTest, ContextDataKeysAndCopies) {
    UIWindowContextData::Map map{{"a", 1}, {"", 2}};
    UIWindowContextData fromMap(map);
    map["b"] = 3;
    EXPECT_EQ(fromMap.name(), "hello");
    EXPECT_FALSE(fromMap.data().has_value());
    EXPECT_TRUE(fromMap.ContainsKey("a"));
    EXPECT_FALSE(fromMap.ContainsKey("b"));
    EXPECT_FALSE(fromMap.ContainsKey(""));

    UIWindowContextData context("ctx", std::string("payload"));
    context.Set("", 5);
    EXPECT_FALSE(context.Get("").has_value());
    EXPECT_FALSE(context.Get("never").has_value());
    EXPECT_EQ(context.begin(), context.end());
    context.Add("n", 7);
    EXPECT_EQ(std::any_cast<int>(context.Get("n")), 7);
    context.Remove("n");
    EXPECT_FALSE(context.ContainsKey("n"));
    int calls = 0;
    context.AddAction("go", [&] { ++calls; });
    context.AddAction("none", nullptr);
    EXPECT_TRUE(context.ContainsActionKey("go"));
    EXPECT_FALSE(context.ContainsActionKey("none"));
    context.GetAction("go")();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(static_cast<bool>(context.GetAction("")));
}

// The frame-stepped tweens of a window: a missing target completes at once; a duration of 0 ends on
// the first later frame; a curve with keys shapes the way.
TEST_F(WindowLifecycleTest, FrameSteppedTweensOfAWindow) {
    NormalA* window = Manager().ShowWindow<NormalA>(false);
    Engine::Transform* panel = window->GetSceneObject()->FindChild("Panel")->GetTransform();
    int done = 0;
    window->MoveTo(nullptr, {}, {1, 1, 1}, 1.0f, [&] { ++done; });
    EXPECT_EQ(done, 1);

    window->ScaleTo(panel, {1, 1, 1}, {2, 2, 2}, 0.0f, [&] { ++done; });
    EXPECT_EQ(panel->GetLocalScale(), (Engine::Vector3{1, 1, 1}));
    Step();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(panel->GetLocalScale(), (Engine::Vector3{2, 2, 2}));

    auto* rect = static_cast<Engine::RectTransform*>(panel);
    window->AnchorTo(
        rect, {0, 0}, {100, 0}, 0.5f, [&] { ++done; },
        Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    Step(15);
    // Half way through a curve that rises to 2: at the end point already.
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 100.0f, 2.0f);
    Step(16);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(rect->GetAnchoredPosition(), (Engine::Vector2{100, 0}));
}

}  // namespace
