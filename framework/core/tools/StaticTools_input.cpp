/*
 * Answers questions about the pointer and the modifier keys by polling the engine on each call,
 * keeping no state of its own.
 */
#include "framework/core/tools/StaticTools_input.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/IPlatform.h"
#include "framework/core/tools/StaticTool.h"

namespace KavoFramWork {

namespace {

// Holding both keys of the pair reads the same as holding one.
bool EitherHeld(Engine::KeyCode left, Engine::KeyCode right) {
    return Engine::Input::GetKey(left) || Engine::Input::GetKey(right);
}

}  // namespace

bool StaticTools_input::IsPointerInUI() {
    return StaticTool::IsPointerInUI();
}

bool StaticTools_input::IsMouseInAppScreen() {
    Engine::Vector2 mouse = Engine::Input::GetMousePosition();
    Engine::Vector2Int screen = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    // Both edges count as inside: at a width of 1920, x = 1920.0 passes, one past the last pixel
    // index 1919.
    return mouse.x >= 0.0f && mouse.x <= static_cast<float>(screen.x) && mouse.y >= 0.0f &&
           mouse.y <= static_cast<float>(screen.y);
}

bool StaticTools_input::GetCtrl() {
    // The engine runs on Linux only: no Command key to ask for.
    return GetRealCtrl();
}

bool StaticTools_input::GetRealCtrl() {
    return EitherHeld(Engine::KeyCode::LeftControl, Engine::KeyCode::RightControl);
}

bool StaticTools_input::GetAlt() {
    return EitherHeld(Engine::KeyCode::LeftAlt, Engine::KeyCode::RightAlt);
}

// Other modifiers are not excluded: with Ctrl and Shift both down, this and GetCtrl are both true.
bool StaticTools_input::GetShift() {
    return EitherHeld(Engine::KeyCode::LeftShift, Engine::KeyCode::RightShift);
}

}  // namespace KavoFramWork
