#pragma once

namespace KavoFramWork {

// The full-size mask behind a window: none, a transparent click catcher, or one in the window's
// mask colour.
enum class UIWindowBgMaskMode : int {
    None = 0,
    Normal = 1,
    Black = 2,
};

}  // namespace KavoFramWork
