#pragma once

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/platform/KeyCode.h"

namespace Engine {

// The running engine's input of the current frame, read through static accessors. Screen
// positions are pixels with the origin at the bottom left.
class Input {
public:
    // The run's input system (made on first use); tests and scripts inject through it.
    static InputSystem& System();

    static int GetTouchCount();
    // The touch at the index; a default touch (logged) for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& GetTouches();

    static Vector2 GetMousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel notches of this frame.
    static float GetMouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The platform's back key (Escape) went down this frame.
    static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }
};

}  // namespace Engine
