#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// A scroll rect that hands drags which start mostly sideways to the scroll rect above it.
class ForwardingScrollRect final : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& data) override {
        Vector2 moved = data.position - data.pressPosition;
        m_Forward = std::fabs(moved.x) > std::fabs(moved.y);
        m_Forward ? Forward(data, &IBeginDragHandler::OnBeginDrag) : ScrollRect::OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override {
        m_Forward ? Forward(data, &IDragHandler::OnDrag) : ScrollRect::OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        m_Forward ? Forward(data, &IEndDragHandler::OnEndDrag) : ScrollRect::OnEndDrag(data);
    }

private:
    template <class T>
    void Forward(PointerEventData& data, ExecuteEvents::Function<T> function) {
        ExecuteEvents::ExecuteHierarchy<T>(GetSceneObject()->GetParent(), data, function);
    }
    bool m_Forward = false;
};

// A vertical list: a 600 x 800 viewport in the screen's middle over content 2000 units tall.
class ScrollRectTest : public UIFixture {
protected:
    ScrollRectTest() {
        Canvas* canvas = MakeCanvas();
        EventSystem::Get();
        RectTransform* view = MakeRect("view", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 0}, {600, 800});
        view->GetSceneObject()->AddComponent<Image>();
        view->GetSceneObject()->AddComponent<RectMask2D>();
        m_Content = MakeRect("content", view->GetSceneObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        m_Scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetHorizontal(false);
    }

    // Drags by the distance in steps of one frame each, then releases.
    void Drag(float distance, int steps) {
        Vector2 at{540, 960};
        Press(at);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(at + Vector2{0, distance * static_cast<float>(i) / static_cast<float>(steps)});
            m_Track.push_back(Y());
        }
        Release(at + Vector2{0, distance});
    }

    float Y() const { return m_Content->GetAnchoredPosition().y; }

    RectTransform* m_Content = nullptr;
    ScrollRect* m_Scroll = nullptr;
    std::vector<float> m_Track;
};

TEST_F(ScrollRectTest, ElasticContentPulledPastTheTopSettlesBack) {
    Drag(-300, 10);
    // Pulled down past the top: the content follows less than the finger.
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -300.0f);
    Step(120);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    EXPECT_EQ(m_Scroll->GetVelocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
    m_Scroll->SetMovementType(MovementType::Clamped);
    Drag(-300, 10);
    for (float y : m_Track) {
        EXPECT_GE(y, -0.001f);
    }
    // A fast fling upward ends exactly at the bottom edge.
    Drag(600, 3);
    Step(180);
    EXPECT_NEAR(Y(), 1200.0f, 0.001f);
    EXPECT_EQ(m_Scroll->GetVelocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecond) {
    m_Content->SetSizeDelta({0, 100000});
    m_Content->SetAnchoredPosition({0, 1000});
    m_Scroll->SetVelocity({0, 1000});
    Step(60);  // one second of 1/60 s frames
    EXPECT_NEAR(m_Scroll->GetVelocity().y, 1000.0f * 0.135f, 0.5f);
    float travelled = 0;
    for (int k = 1; k <= 60; ++k) {
        travelled += 1000.0f * std::pow(0.135f, static_cast<float>(k) / 60.0f) / 60.0f;
    }
    EXPECT_NEAR(Y(), 1000.0f + travelled, 0.5f);

    m_Scroll->StopMovement();
    float stopped = Y();
    Step(10);
    EXPECT_FLOAT_EQ(Y(), stopped);

    // Without inertia a release leaves the content where the finger left it.
    m_Scroll->SetInertia(false);
    Drag(200, 5);
    float released = Y();
    Step(30);
    EXPECT_FLOAT_EQ(Y(), released);
}

TEST_F(ScrollRectTest, OverriddenHandlersForwardSidewaysDragsToTheOuterRect) {
    // An outer horizontal rect around an inner vertical one filling it.
    RectTransform* view = static_cast<RectTransform*>(m_Scroll->GetTransform());
    RectTransform* wide =
        MakeRect("wide", m_Content->GetSceneObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {3000, 800});
    m_Scroll->SetContent(wide);
    m_Scroll->SetHorizontal(true);
    m_Scroll->SetVertical(false);
    m_Content->SetSizeDelta({0, 800});
    RectTransform* innerView =
        MakeRect("inner", wide->GetSceneObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 800});
    innerView->GetSceneObject()->AddComponent<Image>();
    RectTransform* innerContent =
        MakeRect("list", innerView->GetSceneObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    auto* inner = innerView->GetSceneObject()->AddComponent<ForwardingScrollRect>();
    inner->SetContent(innerContent);
    inner->SetHorizontal(false);
    (void)view;

    Vector2 at{540, 960};
    Press(at);
    for (int i = 1; i <= 5; ++i) {
        MoveTo(at + Vector2{-40.0f * static_cast<float>(i), 5});
    }
    Release(at + Vector2{-200, 5});
    EXPECT_LT(wide->GetAnchoredPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(innerContent->GetAnchoredPosition().y, 0.0f);

    Press(at);
    for (int i = 1; i <= 5; ++i) {
        MoveTo(at + Vector2{5, 40.0f * static_cast<float>(i)});
    }
    Release(at + Vector2{5, 200});
    EXPECT_GT(innerContent->GetAnchoredPosition().y, 150.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndValueChanged) {
    std::vector<Vector2> values;
    m_Scroll->GetOnValueChanged().AddListener([&values](Vector2 v) { values.push_back(v); });
    Step();
    EXPECT_FLOAT_EQ(m_Scroll->GetVerticalNormalizedPosition(), 1.0f);  // the top is shown
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 600.0f, 0.01f);
    m_Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 1200.0f, 0.01f);
    Step();
    ASSERT_GE(values.size(), 2u);
    EXPECT_NEAR(values.back().y, 0.0f, 1e-4f);

    // The horizontal axis is off: moving the content sideways does nothing.
    m_Scroll->SetContentAnchoredPosition({50, 1200});
    EXPECT_FLOAT_EQ(m_Content->GetAnchoredPosition().x, 0.0f);
}

// The wheel scrolls the list under the pointer by steps (towards the user: further down) and stops
// at its ends; over a list it makes no pinch, elsewhere it does.
TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerAndPinchesElsewhere) {
    InputSystem& input = Input::System();
    const Vector2 over{540, 960};
    input.OnMouseWheel(-2, over);
    Step();
    EXPECT_FLOAT_EQ(Y(), 2 * ScrollRect::kWheelStep);
    EXPECT_EQ(Input::GetTouchCount(), 0) << "no pinch over a list";
    input.OnMouseWheel(-10, over);
    Step();
    EXPECT_FLOAT_EQ(Y(), 1200.0f) << "held at the end";
    input.OnMouseWheel(1, over);
    Step();
    EXPECT_FLOAT_EQ(Y(), 1200.0f - ScrollRect::kWheelStep);
    EXPECT_EQ(Input::GetTouchCount(), 0);
    input.OnMouseWheel(1, {100, 100});
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 2) << "outside the list the wheel pinches";
    EXPECT_FLOAT_EQ(Y(), 1200.0f - ScrollRect::kWheelStep);
}

// A strip that scrolls only sideways passes the wheel on to the list around it, unless it is set
// to take the wheel sideways; then towards the user shows what lies to the right.
TEST_F(ScrollRectTest, AStripTakesTheWheelSidewaysOnlyWhenSetTo) {
    RectTransform* band =
        MakeRect("band", m_Content->GetSceneObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300});
    band->GetSceneObject()->AddComponent<Image>();
    RectTransform* row =
        MakeRect("row", band->GetSceneObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3000, 0});
    auto* strip = band->GetSceneObject()->AddComponent<ScrollRect>();
    strip->SetContent(row);
    strip->SetVertical(false);
    const Vector2 over{540, 1300};  // on the band, before and after the list moves a step
    Input::System().OnMouseWheel(-1, over);
    Step();
    EXPECT_FLOAT_EQ(Y(), ScrollRect::kWheelStep) << "the list around the strip scrolled";
    EXPECT_FLOAT_EQ(row->GetAnchoredPosition().x, 0.0f);

    strip->SetWheelSideways(true);
    Input::System().OnMouseWheel(-1, over);
    Step();
    EXPECT_FLOAT_EQ(row->GetAnchoredPosition().x, -ScrollRect::kWheelStep);
    EXPECT_FLOAT_EQ(Y(), ScrollRect::kWheelStep);
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

}  // namespace
