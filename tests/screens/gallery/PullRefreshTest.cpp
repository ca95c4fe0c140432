/*
 * Tests how PullRefresh turns the end of a drag, or a turn of the wheel, into a pull up, a pull
 * down or a tail refresh. The fixture builds a small scroll view by hand and counts the calls of
 * the three handlers, whose answers the tests choose. Pulls are only noted at release and handled
 * in the next frame, so tests step before they check them, while the tail handler runs at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "screens/gallery/PullRefresh.h"
#include "tests/screens/support/UINodes.h"
#include "tests/support/EngineFixture.h"

namespace {

using PelkoParade::UI::PullRefresh;
using Status = PullRefresh::Status;
using ScreenTests::UINodes;

// A list 1000 high over a content of 3000, whose end shows at content y 2000.
class PullRefreshTest : public TestSupport::EngineFixture {
protected:
    // Content height minus list height, 3000 - 1000. A larger y means pulled past the end, a
    // negative y pulled down at the top.
    static constexpr float kEnd = 2000.0f;

    // The order matters: the scroll view gets its viewport and content first, then the controller
    // its settings and handlers, and Init comes last.
    PullRefreshTest() {
        Engine::SceneObject* list = UINodes::Node("List", nullptr, {0, 0}, {1080, 1000});
        Engine::SceneObject* viewport = UINodes::Node("Viewport", list, {0, 0}, {1080, 1000});
        Engine::SceneObject* content = UINodes::Node("Content", viewport, {0, 0}, {1080, 3000});
        auto* view = list->AddComponent<KavoFramWork::ScrollView>();
        view->SetViewport(static_cast<Engine::RectTransform*>(viewport->GetTransform()));
        view->SetContent(static_cast<Engine::RectTransform*>(content->GetTransform()));
        contentRect = view->GetContent();
        pull = list->AddComponent<PullRefresh>();
        // A pull up needs 120 past the end and rests at 150 while it waits, a pull down needs 200,
        // and the tail reacts within 400 of the end.
        pull->pullUpSetting.enable = true;
        pull->pullUpSetting.height = 120.0f;
        pull->pullUpSetting.elasticHeight = 150.0f;
        pull->pullDownSetting.enable = true;
        pull->pullDownSetting.height = 200.0f;
        pull->tailRefreshSetting.enable = true;
        pull->tailRefreshSetting.height = 400.0f;
        // Captures this, so the flag is read at the time of the call and a test can change the
        // answer between two releases.
        pull->SetPullUpAction([this] {
            ++pullUps;
            return pullUpAccepts;
        });
        pull->SetPullDownAction([this] {
            ++pullDowns;
            return false;
        });
        pull->SetTailRefreshAction([this] {
            ++tails;
            return tailAccepts;
        });
        pull->Init();
    }
    // Lets go with the content at y after the finger moved by dy (positive: upwards).
    void Release(float contentY, float dy) {
        // Sets the content directly instead of moving it by a drag, so the distance to each
        // threshold is exact.
        contentRect->SetAnchoredPosition({0.0f, contentY});
        Engine::PointerEventData data;
        data.pressPosition = {500.0f, 800.0f};
        data.position = {500.0f, 800.0f + dy};
        pull->OnTouchScrollEnd(data);
    }

    Engine::RectTransform* contentRect = nullptr;
    PullRefresh* pull = nullptr;
    int pullUps = 0;
    int pullDowns = 0;
    int tails = 0;
    bool pullUpAccepts = false;
    bool tailAccepts = false;
};

// The wheel never pulls: turned towards the user near the end it is the tail's (the next page of
// a list read with the mouse); turned away, or far from the end, it triggers nothing.
TEST_F(PullRefreshTest, AWheelTurnTowardsTheEndNearItIsTheTails) {
    auto turn = [this](float contentY, float notches) {
        contentRect->SetAnchoredPosition({0.0f, contentY});
        Engine::PointerEventData data;
        data.scrollDelta = {0.0f, notches};
        pull->OnWheelScrolled(data);
    };
    // 1000 from the end is beyond the tail's 400, and the next turn is at the end but points away
    // from it, so neither counts. The third, 300 from the end, does.
    turn(kEnd - 1000.0f, -1.0f);
    turn(kEnd, 1.0f);
    EXPECT_EQ(tails, 0);
    turn(kEnd - 300.0f, -1.0f);
    EXPECT_EQ(tails, 1);
    Step();
    EXPECT_EQ(pullUps, 0);
    EXPECT_EQ(pull->status(), Status::None);
}

TEST_F(PullRefreshTest, APullExactlyItsHeightPastTheEndTriggersThePullUpAndShortOfItTheTail) {
    Release(kEnd + 120.0f, 300.0f);
    EXPECT_EQ(pull->status(), Status::TriggerPullUp);
    EXPECT_EQ(pullUps, 0) << "the handler runs in the next frame";
    Step();
    EXPECT_EQ(pullUps, 1);
    EXPECT_EQ(pull->status(), Status::None) << "a handler that answers false leaves no wait";
    EXPECT_EQ(tails, 0);

    // One short of the 120, so the pull up is not triggered and the release goes to the tail
    // instead.
    Release(kEnd + 119.0f, 300.0f);
    Step();
    EXPECT_EQ(pullUps, 1);
    EXPECT_EQ(tails, 1);
    Release(kEnd - 399.0f, 300.0f);
    EXPECT_EQ(tails, 2) << "within the tail distance of the end";
    // 399 from the end was inside the tail's 400; 401 is outside, so the count stays at 2.
    Release(kEnd - 401.0f, 300.0f);
    EXPECT_EQ(tails, 2);
}

TEST_F(PullRefreshTest, ADownwardDragShortOfThePullDownHeightChecksNothingElse) {
    // 150 is short of the 200 needed, and the release must not fall through to another action.
    Release(-150.0f, -300.0f);
    Step();
    EXPECT_EQ(pull->status(), Status::None);
    EXPECT_EQ(pullDowns + pullUps + tails, 0);
    // Exactly 200 is enough, so the threshold itself counts, as it does for the pull up.
    Release(-200.0f, -300.0f);
    Step();
    EXPECT_EQ(pullDowns, 1);
}

TEST_F(PullRefreshTest, OnlyAnAcceptedTailTriggerCoolsDown) {
    pull->tailRefreshSetting.interval = 1.0f;
    Release(kEnd - 100.0f, 200.0f);
    Release(kEnd - 100.0f, 200.0f);
    EXPECT_EQ(tails, 2) << "refused triggers leave no cool-down";
    tailAccepts = true;
    Release(kEnd - 100.0f, 200.0f);
    EXPECT_TRUE(pull->IsCoolingDownTail());
    Release(kEnd - 100.0f, 200.0f);
    EXPECT_EQ(tails, 3);
    // 62 frames outlast the interval of one second, after which the next release is taken again.
    Step(62);
    EXPECT_FALSE(pull->IsCoolingDownTail());
    Release(kEnd - 100.0f, 200.0f);
    EXPECT_EQ(tails, 4);
}

TEST_F(PullRefreshTest, AnAcceptedPullUpWaitsWithScrollingOffUntilTheOwnerFinishes) {
    pullUpAccepts = true;
    Release(kEnd + 200.0f, 300.0f);
    Step();
    EXPECT_TRUE(pull->IsWaitPullUpRefresh());
    EXPECT_FALSE(pull->GetSceneObject()->GetComponent<KavoFramWork::ScrollView>()->GetEnabled());
    // The release was 200 past the end; within 20 frames the content moves back to the elastic
    // height of 150, that is y 2150, and stays there.
    Step(20);
    EXPECT_NEAR(contentRect->GetAnchoredPosition().y, kEnd + 150.0f, 0.5f) << "resting at its elastic place";
    // The owner has to call this after accepting, since the wait and the disabled scroll view last
    // until then.
    pull->FinishRefresh();
    EXPECT_EQ(pull->status(), Status::None);
    EXPECT_TRUE(pull->GetSceneObject()->GetComponent<KavoFramWork::ScrollView>()->GetEnabled());
}

TEST_F(PullRefreshTest, ADisabledControllerKeepsItsTriggerUntilItIsEnabledAgain) {
    Release(kEnd + 200.0f, 300.0f);
    // Disabled before any frame has run, so the trigger is noted but its handler has not been
    // called.
    pull->SetEnabled(false);
    Step(3);
    EXPECT_EQ(pull->status(), Status::TriggerPullUp);
    Release(kEnd - 100.0f, 300.0f);
    EXPECT_EQ(tails, 0) << "a disabled controller ignores drag ends";
    // The noted pull up is handled in the first frame after enabling, without a new drag.
    pull->SetEnabled(true);
    Step();
    EXPECT_EQ(pullUps, 1);
}

}  // namespace
