/*
 * Makes touches out of the mouse. Button 0 acts as one finger; moving with button 1 held, or
 * turning the wheel, acts as two fingers pinching. m_Mode lets only one pinch run at a time: Begin
 * lands its fingers, Place moves them and End lifts them, about a center that stays where the
 * pinch began.
 */
#include "engine/input/MousePinch.h"

#include <algorithm>

namespace Engine {

void MousePinch::OnButton(int button, bool down, Vector2 position, float time) {
    if (button == 0) {
        if (down && m_Mode == Mode::None) {
            m_Touches.Down(kLeftKey, position, time);
        } else if (!down) {
            m_Touches.Up(kLeftKey, position, time);
        }
    } else if (button == 1) {
        // No pinch starts while button 0's finger is down, and a press of button 0 is ignored
        // during a pinch, so the two do not mix.
        if (down && m_Mode == Mode::None && !m_Touches.Has(kLeftKey)) {
            Begin(Mode::Drag, position, kStartDistance, time);
            m_DragStartY = position.y;
        } else if (!down && m_Mode == Mode::Drag) {
            End(time);
        }
    }
}

void MousePinch::OnMove(Vector2 position) {
    m_Touches.Move(kLeftKey, position);
    if (m_Mode == Mode::Drag) {
        // Moving up 40 pixels widens the pair by 40; moving down narrows it no further than
        // kMinDistance.
        m_Distance = std::max(kMinDistance, kStartDistance + (position.y - m_DragStartY));
        Place();
    }
}

void MousePinch::OnWheel(float notches, Vector2 position, float time, float screenHeight) {
    if (m_Mode == Mode::None && !m_Touches.Has(kLeftKey)) {
        Begin(Mode::Wheel, position, std::max(kStartDistance, kWheelStartShare * screenHeight), time);
        m_PixelsPerNotch = kNotchShare * screenHeight;
    }
    if (m_Mode == Mode::Wheel) {
        // Turns are summed here and applied by Update, so several in one frame make a single move.
        m_PendingNotches += notches;
        m_IdleFrames = 0;
    }
}

void MousePinch::Update(float time) {
    if (m_Mode != Mode::Wheel) {
        return;
    }
    if (m_BeganThisFrame) {
        m_BeganThisFrame = false;  // the fingers land first; the turns move them next frame
        return;
    }
    // Turns that cancel out to 0 within a frame move nothing and count as an idle frame.
    if (m_PendingNotches != 0.0f) {
        m_Distance = std::max(kMinDistance, m_Distance + m_PendingNotches * m_PixelsPerNotch);
        m_PendingNotches = 0.0f;
        Place();
    } else if (++m_IdleFrames >= kWheelIdleFrames) {
        End(time);
    }
}

void MousePinch::Begin(Mode mode, Vector2 center, float distance, float time) {
    m_Mode = mode;
    m_Center = center;
    m_Distance = distance;
    m_IdleFrames = 0;
    m_BeganThisFrame = true;
    m_Touches.Down(kPinchKeys[0], {center.x - m_Distance / 2, center.y}, time);
    m_Touches.Down(kPinchKeys[1], {center.x + m_Distance / 2, center.y}, time);
}

void MousePinch::Place() {
    m_Touches.Move(kPinchKeys[0], {m_Center.x - m_Distance / 2, m_Center.y});
    m_Touches.Move(kPinchKeys[1], {m_Center.x + m_Distance / 2, m_Center.y});
}

void MousePinch::End(float time) {
    m_Touches.Up(kPinchKeys[0], {m_Center.x - m_Distance / 2, m_Center.y}, time);
    m_Touches.Up(kPinchKeys[1], {m_Center.x + m_Distance / 2, m_Center.y}, time);
    m_Mode = Mode::None;
    m_PendingNotches = 0.0f;
}

}  // namespace Engine
