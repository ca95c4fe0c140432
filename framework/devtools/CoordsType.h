#pragma once

namespace KavoFramWork {

// The space of the drawer's shapes: screen pixels from the bottom-left, the camera's world, or
// 0..1 across the screen from the bottom-left.
enum class CoordsType : int {
    Pixel = 0,
    World = 1,
    Ortho = 2,
};

}  // namespace KavoFramWork
