#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PopManager.h"
#include "tests/framework/ui/WindowFixture.h"

namespace {

using namespace KavoFramWork;
using namespace WindowTestSupport;
using Lines = std::vector<std::string>;

class PopManagerTest : public WindowFixture {
protected:
    static PopManager& Pop() { return *PopManager::Instance(); }
    static UIWindowContextPtr Named(const std::string& name) {
        return std::make_shared<UIWindowContextData>(name);
    }
    static Lines Shows() {
        Lines shows;
        for (const std::string& line : Journal::Lines()) {
            if (line.find(":show") != std::string::npos) {
                shows.push_back(line);
            }
        }
        return shows;
    }
};

// Higher priorities first, equal ones in their order; an inactive scene waits, and each hide lets the
// next entry show at once.
TEST_F(PopManagerTest, PrioritiesDecideTheOrder) {
    Pop().AddWindow<NormalA>(Named("first"), 1000, PopWindowScene::Menu);
    Pop().AddWindow<NormalA>(Named("high"), WindowPriority::Hight, PopWindowScene::Menu);
    Pop().AddWindow<NormalA>(Named("second"), 1000, PopWindowScene::Menu);
    Step();
    EXPECT_TRUE(Shows().empty());
    EXPECT_EQ(Pop().PopWindowCount(PopWindowScene::Menu), 0);

    Pop().SetActive(PopWindowScene::Menu, true);
    Step();
    EXPECT_EQ(Shows(), (Lines{"NormalA:show high"}));
    EXPECT_EQ(Pop().GetShowWindow(PopWindowScene::Menu), Manager().GetWindow<NormalA>(false, false));
    EXPECT_EQ(Pop().PopWindowCount(PopWindowScene::Menu), 2);
    Manager().HideWindow<NormalA>(false);
    EXPECT_EQ(Shows(), (Lines{"NormalA:show high", "NormalA:show first"}));
    Manager().HideWindow<NormalA>(false);
    Manager().HideWindow<NormalA>(false);
    EXPECT_EQ(Shows(), (Lines{"NormalA:show high", "NormalA:show first", "NormalA:show second"}));
    EXPECT_FALSE(Pop().IsExistWindow());
}

// Pause holds every queue; Stop also refuses new entries.
TEST_F(PopManagerTest, PauseAndStop) {
    Pop().SetActive(PopWindowScene::Game, true);
    Pop().SetPause(true);
    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Game);
    Step(2);
    EXPECT_TRUE(Shows().empty());
    Pop().SetPause(false);
    Step();
    EXPECT_EQ(Shows(), (Lines{"NormalA:show"}));

    Pop().SetStop(true);
    Pop().AddWindow<NormalB>(nullptr, 0, PopWindowScene::Game);
    EXPECT_FALSE(Pop().IsExistWindow<NormalB>());
    EXPECT_EQ(Pop().AddAction([](std::function<void()>) {}, WindowPriority::Normal, PopWindowScene::Game),
              -1);
}

// A check that answers false drops its entry for good when its turn comes; the next entry waits for
// the next pass.
TEST_F(PopManagerTest, ChecksAreAskedWhenTheTurnComes) {
    int asked = 0;
    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Menu, [&] {
        ++asked;
        return false;
    });
    Pop().AddWindow<NormalB>(nullptr, 0, PopWindowScene::Menu, [&] { return true; });
    EXPECT_EQ(asked, 0);
    Pop().SetActive(PopWindowScene::Menu, true);
    Step();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Shows().empty());
    Step();
    EXPECT_EQ(Shows(), (Lines{"NormalB:show"}));
    EXPECT_EQ(asked, 1);
}

// While a queued window plays its exit animation the next one waits; it shows on the first check
// after the window has gone inactive.
TEST_F(PopManagerTest, AnExitAnimationHoldsTheQueue) {
    Pop().SetActive(PopWindowScene::Menu, true);
    Pop().AddWindow<AnimatedWindow>(nullptr, 0, PopWindowScene::Menu);
    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Menu);
    Step();
    auto* animated = Manager().GetWindow<AnimatedWindow>(false, false);
    ASSERT_NE(animated, nullptr);
    animated->FinishEnter();
    Manager().HideWindow<AnimatedWindow>(true);
    Step(2);
    EXPECT_EQ(Shows(), (Lines{"AnimatedWindow:show"}));
    animated->FinishExit();
    Step();
    EXPECT_EQ(Shows(), (Lines{"AnimatedWindow:show", "NormalA:show"}));
}

TEST_F(PopManagerTest, QueriesFindCurrentAndQueuedWindows) {
    EXPECT_FALSE(Pop().GetAllActivePopWindowSceneArray().has_value());
    Pop().SetActive(PopWindowScene::Game, true);
    Pop().SetActive(PopWindowScene::Menu, true);
    EXPECT_EQ(Pop().GetAllActivePopWindowSceneArray(),
              (std::vector<PopWindowScene>{PopWindowScene::Menu, PopWindowScene::Game}));

    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Menu);
    Pop().AddWindow<NormalB>(Named("queued"), 5, PopWindowScene::Menu);
    Pop().AddWindow<PlainPopup>(nullptr, 0, PopWindowScene::Other);
    Step();
    EXPECT_TRUE(Pop().IsExistWindow<NormalB>());
    EXPECT_TRUE(Pop().IsExistWindow<NormalA>());
    EXPECT_TRUE(Pop().IsExistWindow<PlainPopup>());
    EXPECT_FALSE(Pop().IsExistWindow<PlainPopup>(PopWindowScene::Menu));
    EXPECT_FALSE(Pop().IsExistWindow<FixedWindow>());
    EXPECT_FALSE(Pop().CurWindowIsNull(PopWindowScene::Menu));
    EXPECT_TRUE(Pop().CurWindowIsNull(PopWindowScene::Other));
    ASSERT_NE(Pop().GetWindowInfo<NormalA>(PopWindowScene::Menu), nullptr);
    EXPECT_EQ(Pop().GetWindowInfo<NormalA>(PopWindowScene::Menu)->winPriority, 0);
    EXPECT_EQ(Pop().GetWindowInfo<NormalB>(PopWindowScene::Menu), nullptr);

    Pop().RemoveWindow<NormalA>(PopWindowScene::Menu);
    EXPECT_EQ(Pop().PopWindowCount(PopWindowScene::Menu), 0);
    EXPECT_TRUE(Pop().IsExistWindow(PopWindowScene::Menu));
    Pop().ClearExistWindow(PopWindowScene::Other);
    EXPECT_FALSE(Pop().IsExistWindow(PopWindowScene::Other));
    Pop().CheatWindowHide(PopWindowScene::Menu);
    EXPECT_TRUE(Pop().CurWindowIsNull(PopWindowScene::Menu));
    EXPECT_TRUE(Manager().IsWindowShown<NormalB>());
}

// A queued action runs a frame after its link window has shown, with the window's hide as its
// finish; the queue then goes on. AddAction answers the running count of queued actions, one past
// the id that the action's link window carries.
TEST_F(PopManagerTest, ActionsRunInALinkWindow) {
    Pop().SetActive(PopWindowScene::Menu, true);
    std::function<void()> finish;
    const int before = PopManager::ActCount;
    EXPECT_EQ(Pop().AddAction([&](std::function<void()> done) { finish = std::move(done); },
                              WindowPriority::Normal, PopWindowScene::Menu),
              before + 1);
    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Menu);
    Step();
    ASSERT_TRUE(Manager().IsWindowShown<ActionLinkWindow>());
    auto* link = Manager().GetWindow<ActionLinkWindow>(false, false);
    EXPECT_EQ(link->act_id, before);
    EXPECT_TRUE(link->HasColliderBg());
    EXPECT_FALSE(static_cast<bool>(finish));
    Step();
    ASSERT_TRUE(static_cast<bool>(finish));
    finish();
    EXPECT_FALSE(Manager().IsWindowShown<ActionLinkWindow>());
    EXPECT_EQ(link->act_id, -1);
    EXPECT_EQ(Shows(), (Lines{"NormalA:show"}));

    Pop().SetActive(PopWindowScene::Game, true);
    EXPECT_EQ(Pop().AddAction([](std::function<void()>) {}, WindowPriority::Normal, PopWindowScene::Game),
              before + 2);
    Step();
    ASSERT_TRUE(Manager().IsWindowShown<ActionLinkWindow>());
    EXPECT_EQ(Manager().GetWindow<ActionLinkWindow>(false, false)->act_id, before + 1);
}

// A show whose hooks hide another window raises the popup check inside the queue's own pass; the
// scene still shows one queued window at a time.
TEST_F(PopManagerTest, AHideDuringAQueuedShowDoesNotShowASecondWindow) {
    Manager().ShowWindow<NormalB>(false);
    Pop().SetActive(PopWindowScene::Menu, true);
    Pop().AddWindow<HidingWindow>(nullptr, 0, PopWindowScene::Menu);
    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Menu);
    Step();
    EXPECT_EQ(Shows(), (Lines{"NormalB:show", "HidingWindow:show"}));
    EXPECT_EQ(Pop().PopWindowCount(PopWindowScene::Menu), 1);
}

// An action may call its finish at once; the link window hides and the queue goes on.
TEST_F(PopManagerTest, AnActionMayFinishAtOnce) {
    Pop().SetActive(PopWindowScene::Menu, true);
    int runs = 0;
    std::string seen;
    // The action reads what it holds after its finish has hidden the window.
    const std::string label(64, 'a');
    Pop().AddAction(
        [&runs, &seen, label](std::function<void()> done) {
            done();
            ++runs;
            seen = label;
        },
        WindowPriority::Normal, PopWindowScene::Menu);
    Pop().AddWindow<NormalA>(nullptr, 0, PopWindowScene::Menu);
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, label);
    EXPECT_FALSE(Manager().IsWindowShown<ActionLinkWindow>());
    EXPECT_EQ(Shows(), (Lines{"NormalA:show"}));
}

}  // namespace
