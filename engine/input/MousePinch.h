#pragma once

#include "engine/input/TouchTracker.h"

namespace Engine {

// The desktop's stand-in for touches: the left mouse button is a finger, and the wheel or a
// drag with the right button makes a two-finger pinch about the point where it started, the
// fingers side by side. Turning the wheel away from the user, or dragging up, spreads them.
// A pinch starts only while the left button is up, and the left button does nothing during one.
// The wheel's steps follow the screen's height, so that a notch zooms alike on every screen.
class MousePinch {
public:
    static constexpr float kStartDistance = 200.0f;
    static constexpr float kMinDistance = 20.0f;
    // A wheel pinch starts this far apart, and each notch moves the fingers by this much, as parts
    // of the screen's height: a notch is a small step, and many fit before the fingers meet.
    static constexpr float kWheelStartShare = 0.5f;
    static constexpr float kNotchShare = 0.0125f;
    // A wheel pinch ends after this many frames without a turn.
    static constexpr int kWheelIdleFrames = 10;

    explicit MousePinch(TouchTracker& touches) : m_Touches(touches) {}

    void OnButton(int button, bool down, Vector2 position, float time);
    void OnMove(Vector2 position);
    void OnWheel(float notches, Vector2 position, float time, float screenHeight);
    // Applies the wheel turns of the frame and ends an idle wheel pinch.
    void Update(float time);
    bool IsPinching() const { return m_Mode != Mode::None; }

private:
    enum class Mode { None, Wheel, Drag };
    static constexpr std::int64_t kLeftKey = -1;
    static constexpr std::int64_t kPinchKeys[2] = {-2, -3};

    void Begin(Mode mode, Vector2 center, float distance, float time);
    void Place();
    void End(float time);

    TouchTracker& m_Touches;
    Mode m_Mode = Mode::None;
    Vector2 m_Center;
    float m_Distance = kStartDistance;
    float m_DragStartY = 0.0f;
    float m_PendingNotches = 0.0f;
    float m_PixelsPerNotch = 0.0f;
    int m_IdleFrames = 0;
    bool m_BeganThisFrame = false;
};

}  // namespace Engine
