#pragma once

namespace KavoFramWork {

// The view of the colour editor's entry window.
enum class ColorEditor_UI_Status : int {
    Enter = 0,
    LineCheck = 1,
};

}  // namespace KavoFramWork
