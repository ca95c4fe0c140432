#pragma once

namespace KavoFramWork {

// Keyboard-modifier and pointer tests of the desktop builds. Main thread.
class StaticTools_input {
public:
    // Whether the UI event system reports the pointer over a UI element.
    static bool IsPointerInUI();
    // Whether the mouse lies within the screen, edges included.
    static bool IsMouseInAppScreen();
    // The platform's command modifier: Command on macOS, Control elsewhere (so Control here).
    static bool GetCtrl();
    // Whether the left or right Control key is held.
    static bool GetRealCtrl();
    // Whether the left or right Alt key is held.
    static bool GetAlt();
    // Whether the left or right Shift key is held.
    static bool GetShift();
};

}  // namespace KavoFramWork
