/*
 * Answers static input queries by forwarding each one to the InputSystem service of the current
 * runtime, looked up again on every call. No state is kept here, so the answers follow whichever
 * runtime is current.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/log/Log.h"

namespace Engine {

InputSystem& Input::System() {
    return Runtime::Current().GetService<InputSystem>();
}

int Input::GetTouchCount() {
    return static_cast<int>(System().GetTouches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = System().GetTouches();
    // The index is tested as a signed int before the cast, so -1 is caught here and not turned
    // into a huge unsigned index. With two touches, 0 and 1 pass and 2 does not.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input: no touch at index " + std::to_string(index));
        Touch none;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::GetTouches() {
    return System().GetTouches();
}

Vector2 Input::GetMousePosition() {
    return System().GetMousePosition();
}

bool Input::GetMouseButton(int button) {
    return System().GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return System().GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return System().GetMouseButtonUp(button);
}

float Input::GetMouseScrollDelta() {
    return System().GetScrollDelta();
}

bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}

}  // namespace Engine
