#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/platform/KeyCode.h"

namespace Engine {

enum class TouchEventKind { Down, Move, Up, Cancel };

// Where the platform (and tests and scripts) deliver raw input. Positions are screen pixels
// with the origin at the bottom left. Button 0 is the left mouse button, 1 the right, 2 the
// middle one.
class IInputSink {
public:
    virtual ~IInputSink() = default;

    virtual void OnMouseMove(Vector2 position) = 0;
    virtual void OnMouseButton(int button, bool down, Vector2 position) = 0;
    // Wheel notches; positive turns away from the user.
    virtual void OnMouseWheel(float notches, Vector2 position) = 0;
    virtual void OnKey(KeyCode key, bool down) = 0;
    // A finger of a touch screen, by the platform's id for it.
    virtual void OnTouch(std::int64_t finger, TouchEventKind kind, Vector2 position) = 0;
};

}  // namespace Engine
