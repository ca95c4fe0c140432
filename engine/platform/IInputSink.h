#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // Files dropped on the desktop window at once, at a point in window pixels from the top-left
    // (as the desktop reports it).
    virtual void OnFilesDropped(const std::vector<std::string>& paths, Vector2 windowPoint) {
        (void)paths;
        (void)windowPoint;
    }
};

}  // namespace Engine
