/*
 * Checks how raw touch, mouse and key events become the state that game code reads once per frame.
 * The tests send events to the input system, call Step to close the frame and then query Input.
 * Events between two steps are gathered into one frame, so a quick press and release must not get
 * lost. The mouse stands in for fingers: the left button is one touch, while the wheel and a right
 * drag produce a pinch of two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/MousePinch.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class InputTest : public TestSupport::EngineFixture {
protected:
    // This is the side that receives events; tests read the results through the static functions
    // of Input.
    InputSystem& In() { return Input::System(); }
    static float Spread() {
        const auto& touches = Input::GetTouches();
        // Without exactly two touches the result is -1, which no real distance can equal, so a
        // comparison fails instead of reading past the list.
        return touches.size() == 2 ? Vector2::Distance(touches[0].position, touches[1].position) : -1.0f;
    }
};

TEST_F(InputTest, TouchPhasesOverADrag) {
    struct Frame {
        std::vector<std::pair<TouchEventKind, Vector2>> events;
        int count;
        TouchPhase phase;
        Vector2 delta;
    };
    // Each row holds the events of one frame and the touch expected after it. Two moves in a frame
    // add up: from (100, 100) to (120, 105) the delta is (20, 5). Lifting the finger at a new
    // place still reports that last movement. The phase in the final row is not compared, as no
    // touch is left.
    const Frame frames[] = {
        {{{TouchEventKind::Down, {100, 100}}}, 1, TouchPhase::Began, {0, 0}},
        {{{TouchEventKind::Move, {110, 100}}, {TouchEventKind::Move, {120, 105}}},
         1,
         TouchPhase::Moved,
         {20, 5}},
        {{}, 1, TouchPhase::Stationary, {0, 0}},
        {{{TouchEventKind::Move, {120, 105}}}, 1, TouchPhase::Stationary, {0, 0}},  // no movement
        {{{TouchEventKind::Up, {130, 105}}}, 1, TouchPhase::Ended, {10, 0}},
        {{}, 0, TouchPhase::Ended, {0, 0}},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        for (const auto& [kind, position] : frame.events) {
            // The platform's id 77 appears to game code as finger 0.
            In().OnTouch(77, kind, position);
        }
        Step();
        ASSERT_EQ(Input::GetTouchCount(), frame.count) << "frame " << index;
        if (frame.count == 1) {
            Touch touch = Input::GetTouch(0);
            EXPECT_EQ(touch.fingerId, 0) << "frame " << index;
            EXPECT_EQ(touch.phase, frame.phase) << "frame " << index;
            EXPECT_EQ(touch.deltaPosition, frame.delta) << "frame " << index;
        }
        ++index;
    }
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenAndQuickTapsCount) {
    // Press and release arrive before the same step. The frame shows the touch as begun, and its
    // end is held back until the next frame.
    In().OnTouch(1, TouchEventKind::Down, {50, 50});
    In().OnTouch(1, TouchEventKind::Up, {50, 50});
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    In().OnTouch(1, TouchEventKind::Down, {55, 52});  // a second tap close by and soon
    Step();
    // Both touches come from the same platform id, yet the ending one and the new one are listed
    // separately.
    ASSERT_EQ(Input::GetTouchCount(), 2);  // the first one ends in this frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).tapCount, 2);
    In().OnTouch(1, TouchEventKind::Up, {55, 52});
    // Sixty frames are too long a pause for a double tap, so the count starts again at 1. The
    // finger number 0 is free by then and is used again.
    Step(60);
    In().OnTouch(1, TouchEventKind::Down, {55, 52});  // a second later: a new single tap
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, LeftButtonIsTouchZeroAndButtonsReportTheirFrame) {
    In().OnMouseButton(0, true, {10, 20});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    // Moving with the button held also moves the touch it stands for.
    In().OnMouseMove({30, 20});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(30, 20));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    In().OnMouseButton(0, false, {30, 20});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButton(7));  // no such button
}

// The wheel's steps are parts of the screen's height (1920 here), so that a notch zooms alike on
// every screen.
TEST_F(InputTest, WheelMakesATwoFingerPinchAboutTheCursor) {
    const Vector2 cursor{500, 800};
    // Distances come from the shares and the screen height, so this test holds when those
    // constants are changed.
    const float start = MousePinch::kWheelStartShare * 1920.0f;
    const float notch = MousePinch::kNotchShare * 1920.0f;
    In().OnMouseWheel(1, cursor);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Spread(), start);
    Step();  // the first turn moves the fingers once they are down
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Spread(), start + notch);
    // Two notches back from start + notch leave start - notch, still centred on the cursor.
    In().OnMouseWheel(-2, cursor);
    Step();
    EXPECT_FLOAT_EQ(Spread(), start - notch);
    Vector2 middle = (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f;
    EXPECT_EQ(middle, cursor);
    In().OnMouseButton(0, true, cursor);  // the left button does nothing during a pinch
    // These frames are one short of the idle limit, so the fingers rest in place. The count of two
    // also shows that the left button added no third touch.
    Step(MousePinch::kWheelIdleFrames - 1);
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Step();  // the last idle frame lifts both fingers
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

TEST_F(InputTest, RightDragMakesAPinchThatSpreadsUpwards) {
    In().OnMouseButton(1, true, {400, 400});
    Step();
    EXPECT_FLOAT_EQ(Spread(), MousePinch::kStartDistance);
    // The distance follows the vertical movement alone: 50 up adds 50, and the 20 sideways change
    // nothing.
    In().OnMouseMove({420, 450});
    Step();
    EXPECT_FLOAT_EQ(Spread(), MousePinch::kStartDistance + 50);
    // Dragging 300 below the start would shrink the pinch too far, so the distance stops at its
    // minimum.
    In().OnMouseMove({420, 100});
    Step();
    EXPECT_FLOAT_EQ(Spread(), MousePinch::kMinDistance);
    In().OnMouseButton(1, false, {420, 100});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysGoDownHoldAndGoUp) {
    In().OnKey(KeyCode::Escape, true);
    Step();
    // Escape also serves as the back key, and its "down" state lasts a single frame while the key
    // itself stays held.
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    In().OnKey(KeyCode::Escape, true);  // a repeat is no new press
    In().OnKey(KeyCode::A, true);
    // Pressed and released within one frame, the key reports both events but does not count as
    // held.
    In().OnKey(KeyCode::A, false);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
