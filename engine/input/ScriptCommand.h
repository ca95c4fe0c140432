#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/KeyCode.h"

namespace Engine {

// One line of an input script, in canvas coordinates (1080 x 1920, origin bottom-left).
struct ScriptCommand {
    enum class Kind { Tap, Drag, Pinch, Key, WaitFrames, WaitSeconds, Screenshot };

    Kind kind = Kind::WaitFrames;
    Vector2 from;                // tap point, drag start, pinch centre
    Vector2 to;                  // drag end
    float startDistance = 0.0f;  // pinch: finger distance at the start and at the end
    float endDistance = 0.0f;
    float seconds = 0.0f;  // drag, pinch and wait durations
    int frames = 0;
    KeyCode key = KeyCode::None;
    std::string file;
    int line = 0;
};

}  // namespace Engine
