/*
 * Drives the event system through simulated presses, moves and releases and checks which objects
 * hear of them. Recorder counts events, Meddler logs them and can change the tree in the middle of
 * one, and Thrower fails on a click. The fixture makes one canvas whose middle is kCentre on the
 * screen, so the tests aim by adding offsets to kCentre. A gesture runs in the order Press,
 * MoveTo, Release; Tap is the form without movement. The last two tests cover handlers that
 * destroy, disable or throw while events are being sent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// Counts the events that reach its object.
class Recorder final : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
    void OnPointerClick(PointerEventData& data) override {
        ++clicks;
        lastPress = data.pressPosition;
    }
    int enters = 0;
    int exits = 0;
    int clicks = 0;
    Vector2 lastPress;
};

// Logs every pointer event it takes; at the trigger event it runs the action once.
class Meddler final : public Behaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Take("enter"); }
    void OnPointerExit(PointerEventData&) override { Take("exit"); }
    void OnPointerDown(PointerEventData&) override { Take("down"); }
    void OnPointerUp(PointerEventData&) override { Take("up"); }
    void OnPointerClick(PointerEventData&) override { Take("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Take("potential drag"); }
    void OnBeginDrag(PointerEventData&) override { Take("begin drag"); }
    void OnDrag(PointerEventData&) override { Take("drag"); }
    void OnEndDrag(PointerEventData&) override { Take("end drag"); }

    // Points to the test's own vector, so the entries outlive this component. It must be set
    // before the first event, as Take uses it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string trigger;
    std::function<void()> action;

private:
    void Take(const std::string& event) {
        // Logged before the action runs, so the trigger event is itself the last entry when the
        // action stops all further events.
        log->push_back(event);
        if (event == trigger && action) {
            // The function is moved to the stack first: if the action destroys this component, its
            // member goes too, while the local one lives until the call returns. For the same
            // reason nothing after the call may touch a member.
            std::function<void()> act = std::move(action);
            act();  // may destroy this component
        }
    }
};

// A click handler that fails with something that is no std::exception.
class Thrower final : public Behaviour, public IPointerClickHandler {
public:
    // An int passes by a catch for std::exception, so the sender of the event needs a broader
    // catch to go on.
    void OnPointerClick(PointerEventData&) override { throw 42; }
};

class EventSystemTest : public UIFixture {
protected:
    EventSystemTest() {
        m_Canvas = MakeCanvas();
        EventSystem::Get();
    }

    // The listener keeps a reference to the caller's counter, so that variable must live as long
    // as the button can be clicked.
    Button* MakeButton(SceneObject* parent, Vector2 position, Vector2 size, int& clicks) {
        Image* image = MakeImage("button", parent, position, size, Color::White());
        auto* button = image->GetSceneObject()->AddComponent<Button>();
        button->GetOnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    Canvas* m_Canvas = nullptr;
    const Vector2 kCentre{540, 960};
};

TEST_F(EventSystemTest, TapClicksTheButtonAndBubblesFromChildren) {
    int clicks = 0;
    Button* button = MakeButton(m_Canvas->GetSceneObject(), {0, 0}, {200, 100}, clicks);
    // A label on top without a handler: the click goes up to the button.
    MakeImage("label", button->GetSceneObject(), {0, 0}, {100, 40}, Color::Black());
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // The label reaches 50 units to each side and the button 100, so 90 hits the button itself and
    // 110 misses both.
    Tap(kCentre + Vector2{90, 0});
    EXPECT_EQ(clicks, 2);
    Tap(kCentre + Vector2{110, 0});  // outside
    EXPECT_EQ(clicks, 2);

    // Down on the button, up elsewhere: no click.
    Press(kCentre);
    Release(kCentre + Vector2{0, 300});
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassEvents) {
    int clicks = 0;
    Button* button = MakeButton(m_Canvas->GetSceneObject(), {0, 0}, {200, 100}, clicks);
    // A panel over the button whose group blocks raycasts takes the tap.
    Image* panel = MakeImage("panel", m_Canvas->GetSceneObject(), {0, 0}, {400, 400}, Color{0, 0, 0, 0.5f});
    // A new group blocks raycasts by default, and the panel, made after the button, lies on top
    // and takes the press.
    auto* group = panel->GetSceneObject()->AddComponent<CanvasGroup>();
    Press(kCentre);
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject(1));
    Release(kCentre);
    EXPECT_EQ(clicks, 0);

    group->SetBlocksRaycasts(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    // A group above the button that is not interactable switches it off.
    auto* own = button->GetSceneObject()->AddComponent<CanvasGroup>();
    own->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    own->SetInteractable(true);
    own->SetBlocksRaycasts(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);  // nothing under the pointer takes events now
}

TEST_F(EventSystemTest, RaycastAllListsNearestFirstAndRespectsMasksAndTargets) {
    Image* back = MakeImage("back", m_Canvas->GetSceneObject(), {0, 0}, {400, 400}, Color::Red());
    Image* front = MakeImage("front", back->GetSceneObject(), {0, 0}, {100, 100}, Color::Blue());
    Image* ghost = MakeImage("ghost", m_Canvas->GetSceneObject(), {0, 0}, {50, 50}, Color::Green());
    // The ghost would lie above back and front at the centre; as it is no raycast target, it must
    // be absent from the hits.
    ghost->SetRaycastTarget(false);
    Canvas* top = MakeCanvas("Top");
    // Sorting order 3 puts this canvas above the first one, so its small image comes first, then
    // the child front, then its parent back.
    top->SetSortingOrder(3);
    Image* topImage = MakeImage("top", top->GetSceneObject(), {0, 0}, {20, 20}, Color::Green());

    std::vector<RaycastResult> hits;
    EventSystem::Get().RaycastAll(kCentre, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), topImage->GetSceneObject());
    EXPECT_EQ(hits[1].gameObject.Get(), front->GetSceneObject());
    EXPECT_EQ(hits[2].gameObject.Get(), back->GetSceneObject());

    // A child outside its parent's rect mask is not hit there.
    back->GetSceneObject()->AddComponent<RectMask2D>();
    // The mask ends 200 units from the centre and this image spans 250 to 350, so a ray at 300
    // meets it only in the part cut off, and at 190 only back is there.
    Image* outside = MakeImage("outside", back->GetSceneObject(), {300, 0}, {100, 100}, Color::Blue());
    // The vector still holds three hits from before; finding it empty also shows that RaycastAll
    // replaces the contents.
    EventSystem::Get().RaycastAll(kCentre + Vector2{300, 0}, hits);
    EXPECT_TRUE(hits.empty());
    EventSystem::Get().RaycastAll(kCentre + Vector2{190, 0}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject.Get(), back->GetSceneObject());
    (void)outside;
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointer) {
    Image* outer = MakeImage("outer", m_Canvas->GetSceneObject(), {0, 0}, {400, 400}, Color::Red());
    auto* outerRecorder = outer->GetSceneObject()->AddComponent<Recorder>();
    Image* inner = MakeImage("inner", outer->GetSceneObject(), {0, 0}, {100, 100}, Color::Blue());
    auto* innerRecorder = inner->GetSceneObject()->AddComponent<Recorder>();
    // 150 is inside the outer image, which reaches 200, but outside the inner one, which reaches
    // 50.
    Press(kCentre + Vector2{150, 0});
    EXPECT_EQ(outerRecorder->enters, 1);
    MoveTo(kCentre);
    EXPECT_EQ(innerRecorder->enters, 1);
    EXPECT_EQ(outerRecorder->exits, 0);  // still inside the outer one
    MoveTo(kCentre + Vector2{300, 0});
    EXPECT_EQ(innerRecorder->exits, 1);
    EXPECT_EQ(outerRecorder->exits, 1);
    Release(kCentre + Vector2{300, 0});
    EXPECT_EQ(outerRecorder->clicks, 0);
}

TEST_F(EventSystemTest, DragOverAButtonInAScrollRectScrollsAndDoesNotClick) {
    RectTransform* view = MakeRect("view", m_Canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, {600, 800});
    view->GetSceneObject()->AddComponent<Image>()->SetColor(Color::Gray());
    view->GetSceneObject()->AddComponent<RectMask2D>();
    // The content is 2000 tall in a view of 800, so it has 1200 units to travel and the drag of
    // 200 below meets no end.
    RectTransform* content =
        MakeRect("content", view->GetSceneObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    int clicks = 0;
    Button* button = MakeButton(content->GetSceneObject(), {0, 0}, {400, 200}, clicks);
    auto* buttonRect = static_cast<RectTransform*>(button->GetTransform());
    buttonRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    buttonRect->SetAnchoredPosition({0, -400});  // its centre at the screen's centre
    std::vector<RaycastResult> hits;
    EventSystem::Get().RaycastAll(kCentre, hits);
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(hits[0].gameObject.Get(), button->GetSceneObject());

    Vector2 start = kCentre;  // over the button
    Press(start);
    // Ten moves of 20 units add up to 200. The button travels with the content, so the pointer may
    // still be over it at the release; the click is dropped because the press has become a drag of
    // the ScrollRect.
    for (int i = 1; i <= 10; ++i) {
        MoveTo(start + Vector2{0, 20.0f * static_cast<float>(i)});
    }
    Release(start + Vector2{0, 200});
    EXPECT_EQ(clicks, 0);
    // The bound is below the 200 units moved, which leaves room for distance used up before the
    // drag starts.
    EXPECT_GT(content->GetAnchoredPosition().y, 150.0f);

    // A short move below the threshold is still a tap.
    scroll->StopMovement();
    // Lets the list settle before the corners are read; a later shift would move the button from
    // under the tap.
    Step(60);
    auto corners = buttonRect->GetWorldCorners();
    Vector2 onButton = (corners[0].XY() + corners[2].XY()) * 0.5f;
    Press(onButton);
    MoveTo(onButton + Vector2{0, 5});
    Release(onButton + Vector2{0, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TogglesInAGroupAndSliderDrags) {
    auto* group = m_Canvas->GetSceneObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(2, 0);
    for (int i = 0; i < 2; ++i) {
        Image* box = MakeImage("toggle", m_Canvas->GetSceneObject(),
                               {-200.0f + 400.0f * static_cast<float>(i), 0}, {100, 100}, Color::White());
        auto* toggle = box->GetSceneObject()->AddComponent<Toggle>();
        Image* check = MakeImage("check", box->GetSceneObject(), {0, 0}, {60, 60}, Color::Green());
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
        toggle->GetOnValueChanged().AddListener(
            [&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
        toggles.push_back(toggle);
    }
    EXPECT_FALSE(toggles[0]->GetGraphic()->GetEnabled());
    Tap(kCentre + Vector2{-200, 0});
    EXPECT_TRUE(toggles[0]->GetIsOn());
    EXPECT_TRUE(toggles[0]->GetGraphic()->GetEnabled());
    Tap(kCentre + Vector2{200, 0});
    EXPECT_FALSE(toggles[0]->GetIsOn());
    EXPECT_TRUE(toggles[1]->GetIsOn());
    Tap(kCentre + Vector2{200, 0});  // the group keeps one on
    EXPECT_TRUE(toggles[1]->GetIsOn());
    // Toggle 0 changed twice, on by its own tap and off when toggle 1 came on. Toggle 1 changed
    // once: the tap that the group refused sends no event.
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    group->SetAllowSwitchOff(true);
    Tap(kCentre + Vector2{200, 0});
    EXPECT_FALSE(group->AnyTogglesOn());

    // A slider of 400 units from 0 to 10; its fill follows the value.
    RectTransform* track = MakeRect("slider", m_Canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0, -400}, {400, 40});
    // The Image gives the track something for the press to hit.
    track->GetSceneObject()->AddComponent<Image>();
    RectTransform* area =
        MakeRect("area", track->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fill =
        MakeRect("fill", area->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = track->GetSceneObject()->AddComponent<Slider>();
    slider->SetMaxValue(10);
    slider->SetFillRect(fill);
    std::vector<float> values;
    // Added after the setup, so only the changes below are counted: 2.5, 7.5, 10 and 3.
    slider->GetOnValueChanged().AddListener([&values](float v) { values.push_back(v); });
    // The track spans -200 to 200, so -100 is a quarter of the way: 2.5 of 10. At 100 it is three
    // quarters, and 400 lies past the end and is held at 10.
    Press(kCentre + Vector2{-100, -400});
    EXPECT_NEAR(slider->GetValue(), 2.5f, 1e-3f);
    MoveTo(kCentre + Vector2{100, -400});
    EXPECT_NEAR(slider->GetValue(), 7.5f, 1e-3f);
    MoveTo(kCentre + Vector2{400, -400});
    Release(kCentre + Vector2{400, -400});
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    EXPECT_FLOAT_EQ(fill->GetRect().width, 400.0f);
    slider->SetWholeNumbers(true);
    // Rounds to 3, so the fill is 3/10 of 400 units, which is 120.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f);
    EXPECT_FLOAT_EQ(fill->GetRect().width, 120.0f);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(EventSystemTest, AHandlerThatChangesTheTreeOrTheSystemEndsTheEventsSafely) {
    enum class Does { DestroyItself, DestroyItsParent, DisableEventSystem, DeactivateItsCanvas, LoadScene };
    // The full order for one press, move and release. The click still comes after the drag, unlike
    // in the ScrollRect test, because the same object takes both the press and the drag. Each of
    // the five changes runs at each of these nine events, 45 cases in all.
    const std::vector<std::string> sequence{"enter", "down",  "potential drag", "begin drag", "drag",
                                            "up",    "click", "end drag",       "exit"};
    GetRuntime().GetSceneManager().RegisterScene("Next", [](Scene&) {});
    for (Does does : {Does::DestroyItself, Does::DestroyItsParent, Does::DisableEventSystem,
                      Does::DeactivateItsCanvas, Does::LoadScene}) {
        for (std::size_t at = 0; at < sequence.size(); ++at) {
            SCOPED_TRACE("does " + std::to_string(static_cast<int>(does)) + " during " + sequence[at]);
            // A Ref turns null when its object is destroyed, which lets the test still ask about
            // the target afterwards. Each case builds its own canvas, since loading a scene takes
            // the old one's objects away.
            Ref<SceneObject> canvas(MakeCanvas("Meddled")->GetSceneObject());
            Ref<SceneObject> panel(
                MakeRect("panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400})
                    ->GetSceneObject());
            Ref<SceneObject> target(
                MakeImage("target", panel, {0, 0}, {400, 400}, Color::White())->GetSceneObject());
            auto* meddler = target->AddComponent<Meddler>();
            std::vector<std::string> log;
            meddler->log = &log;
            meddler->trigger = sequence[at];
            meddler->action = [&, does] {
                switch (does) {
                    case Does::DestroyItself:
                        Object::DestroyImmediate(target);
                        break;
                    case Does::DestroyItsParent:
                        Object::DestroyImmediate(panel);
                        break;
                    case Does::DisableEventSystem:
                        EventSystem::Get().SetEnabled(false);
                        break;
                    case Does::DeactivateItsCanvas:
                        canvas->SetActive(false);
                        break;
                    case Does::LoadScene:
                        GetRuntime().GetSceneManager().LoadScene("Next");
                        break;
                }
            };

            Press(kCentre);
            // 50 units is beyond the drag threshold but well inside the 400-unit target, so the
            // pointer stays over it.
            MoveTo(kCentre + Vector2{0, 50});
            Release(kCentre + Vector2{0, 50});
            Step();
            std::vector<std::string> upToTrigger(sequence.begin(), sequence.begin() + at + 1);
            if (does == Does::LoadScene) {
                // The scene goes at the next frame; the events of this one still arrive.
                ASSERT_GE(log.size(), upToTrigger.size());
                EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + at + 1), upToTrigger);
                EXPECT_EQ(target, nullptr);
                EXPECT_EQ(GetRuntime().GetSceneManager().GetActiveScene().GetName(), "Next");
            } else {
                EXPECT_EQ(log, upToTrigger);  // nothing reaches the handler after the change
            }
            // Whatever the handler did, the released pointer must leave no data behind.
            EXPECT_EQ(EventSystem::Get().GetPointerData(0), nullptr);
            // Clears the way for the next case: a target left alive would lie at the same spot,
            // and a disabled event system would send nothing.
            Object::DestroyImmediate(canvas);
            EventSystem::Get().SetEnabled(true);
        }
    }
}

TEST_F(EventSystemTest, AHandlerThatThrowsAnythingIsLoggedAndTheNextOneRuns) {
    TestSupport::LogCapture capture;
    Image* image = MakeImage("target", m_Canvas->GetSceneObject(), {0, 0}, {200, 200}, Color::White());
    // Thrower is added before Recorder on the same object, and the throw must stop neither the
    // other click handler nor the exit that follows.
    image->GetSceneObject()->AddComponent<Thrower>();
    auto* recorder = image->GetSceneObject()->AddComponent<Recorder>();
    Tap(kCentre);
    EXPECT_EQ(recorder->clicks, 1);
    EXPECT_EQ(recorder->exits, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "handler failed"));
}

}  // namespace
