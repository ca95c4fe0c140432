#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/ui/LongPressScaleButton.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/ScrollRectListener.h"
#include "framework/ui/SoundButton.h"
#include "framework/ui/SoundManager.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// 200 x 120 buttons in the middle of an overlay canvas on a 1080 x 1920 screen, made inactive so
// that their settings are in place before they wake.
class ButtonTest : public WindowTestSupport::ControlsFixture {
protected:
    ButtonTest() { canvas = MakeCanvas(); }

    template <class T>
    T* MakeButton(const std::string& name, Vector2 position, Vector3 scale = Vector3::One()) {
        Engine::Image* image =
            MakeImage(name, canvas->GetSceneObject(), position, {200, 120}, Engine::Color::White());
        image->GetSceneObject()->SetActive(false);
        image->GetTransform()->SetLocalScale(scale);
        T* button = image->GetSceneObject()->AddComponent<T>();
        image->GetSceneObject()->SetActive(true);
        button->GetOnClick().AddListener([this] { ++clicks; });
        return button;
    }
    static Vector2 Screen(Vector2 canvasPoint) { return {540 + canvasPoint.x, 960 + canvasPoint.y}; }
    static int SoundsInUse() {
        SoundManager* sound = SoundManager::InstanceNotAutoCreate();
        return sound != nullptr ? static_cast<int>(sound->GetSoundSource()->UsingSources().size()) : 0;
    }

    Engine::Canvas* canvas = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, APressShrinksTheButtonAndAReleaseSpringsItBackOnTime) {
    auto* button = MakeButton<ScaleButton>("button", {0, 0}, {2, 2, 1});
    Press(Screen({0, 0}));  // one frame
    EXPECT_TRUE(button->IsTouch());
    Step(5);  // 0.1 s in all
    ExpectNear(button->GetTransform()->GetLocalScale(), {1.8f, 1.8f, 0.9f});
    Release(Screen({0, 0}));
    Step(2);  // 0.05 s
    ExpectNear(button->GetTransform()->GetLocalScale(), {2, 2, 1});
    EXPECT_FALSE(button->IsTouch());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(SoundsInUse(), 1);
}

TEST_F(ButtonTest, ADelayedClickPlaysItsSoundAtOnceAndClicksLater) {
    auto* button = MakeButton<ScaleButton>("button", {0, 0});
    button->m_delayDoAction = 0.3f;
    Press(Screen({0, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(SoundsInUse(), 1);
    EXPECT_EQ(clicks, 0);
    Step(16);  // 0.283 s after the click
    EXPECT_EQ(clicks, 0);
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonStaysStillButStillSounds) {
    auto* button = MakeButton<LongPressScaleButton>("button", {0, 0});
    button->SetInteractable(false);
    int longPresses = 0;
    button->onTriggerLongPressHandler = [&longPresses] { ++longPresses; };
    Press(Screen({0, 0}));
    EXPECT_FALSE(button->IsTiming());
    Step(30);
    ExpectNear(button->GetTransform()->GetLocalScale(), {1, 1, 1});
    Release(Screen({0, 0}));
    EXPECT_EQ(SoundsInUse(), 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(longPresses, 0);
}

TEST_F(ButtonTest, OnlyActiveFollowersPressAlong) {
    auto* leader = MakeButton<ScaleButton>("leader", {0, 0});
    auto* active = MakeButton<ScaleButton>("active", {0, 300});
    auto* hidden = MakeButton<ScaleButton>("hidden", {0, -300});
    leader->FollowList() = {active, hidden};
    hidden->GetSceneObject()->SetActive(false);
    Press(Screen({0, 0}));
    Step(10);
    ExpectNear(active->GetTransform()->GetLocalScale(), Vector3::One() * 0.9f);
    ExpectNear(hidden->GetTransform()->GetLocalScale(), Vector3::One());
    Release(Screen({0, 0}));
    Step(10);
    ExpectNear(active->GetTransform()->GetLocalScale(), Vector3::One());
}

TEST_F(ButtonTest, AHeldLongPressButtonCallsItsHandlerOnce) {
    auto* button = MakeButton<LongPressScaleButton>("button", {0, 0});
    int longPresses = 0;
    button->onTriggerLongPressHandler = [&longPresses] { ++longPresses; };
    Press(Screen({0, 0}));
    Step(22);  // 0.383 s held
    EXPECT_EQ(longPresses, 0);
    Step(2);
    EXPECT_EQ(longPresses, 1);
    Step(60);
    Release(Screen({0, 0}));
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 1);  // the release still clicks

    Press(Screen({0, 0}));
    Step(10);
    Release(Screen({0, 0}));
    Step(60);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ButtonTest, ASoundButtonSoundsAndClicksWithoutScaling) {
    auto* button = MakeButton<SoundButton>("button", {0, 0});
    button->soundName.clear();
    Press(Screen({0, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(SoundsInUse(), 0);
    button->soundName = "UI_Click_Difficulty";
    Press(Screen({0, 0}));
    Step(10);
    ExpectNear(button->GetTransform()->GetLocalScale(), Vector3::One());
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(SoundsInUse(), 1);
}

// A list of a 1000-tall content in a 600-tall viewport; the drag's direction and the content's
// place are set by hand. The list had a drag-end handler of its own before the listener came.
class ScrollRectListenerTest : public ButtonTest {
protected:
    ScrollRectListenerTest() {
        Engine::RectTransform* view = MakeRect("list", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0, 0}, {400, 600});
        view->GetSceneObject()->SetActive(false);
        content = MakeRect("content", view->GetSceneObject(), {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 1000});
        scroll = view->GetSceneObject()->AddComponent<MyScrollRect>();
        scroll->SetContent(content);
        scroll->onDragEnd = [this](Engine::PointerEventData&) { ++listEnds; };
        auto* listener = view->GetSceneObject()->AddComponent<ScrollRectListener>();
        view->GetSceneObject()->SetActive(true);
        listener->ScrollOnTopConfig = {true, 100, [this] { fired += "top "; }, 0};
        listener->ScrollOnBottomConfig = {true, 100, [this] { fired += "bottom "; }, 0};
        listener->ScrollTailConfig = {true, 200, [this] { fired += "tail "; }, 1.0f};
    }
    // The end of a drag as the list receives it.
    void EndDrag(float contentY, bool pulledDown) {
        content->SetAnchoredPosition({0, contentY});
        Engine::PointerEventData data;
        data.pressPosition = {540, 900};
        data.position = {540, pulledDown ? 800.0f : 1000.0f};
        scroll->OnEndDrag(data);
    }

    Engine::RectTransform* content = nullptr;
    MyScrollRect* scroll = nullptr;
    std::string fired;
    int listEnds = 0;
};

TEST_F(ScrollRectListenerTest, TheDragsDirectionPicksTheChecks) {
    Step(61);  // past the tail trigger's interval from the start of the clock
    EndDrag(-150, true);
    EXPECT_EQ(fired, "top ");
    EndDrag(500, true);  // pulled down near the end: only the top check runs
    EXPECT_EQ(fired, "top ");
    EndDrag(520, false);  // 120 past the end: the bottom trigger, not the tail
    EXPECT_EQ(fired, "top bottom ");
    EndDrag(250, false);  // 150 from the end: the tail
    EXPECT_EQ(fired, "top bottom tail ");
    Step(30);
    EndDrag(250, false);  // within the tail's interval
    EXPECT_EQ(fired, "top bottom tail ");
    Step(31);
    EndDrag(250, false);
    EXPECT_EQ(fired, "top bottom tail tail ");
    EndDrag(0, false);  // far from the end
    EXPECT_EQ(fired, "top bottom tail tail ");
    EXPECT_EQ(listEnds, 7);  // the list's own handler still runs

    scroll->SetAllowPlayerTouch(false);  // the list takes no drag, so none ends
    EndDrag(-150, true);
    EXPECT_EQ(fired, "top bottom tail tail ");
}

}  // namespace
