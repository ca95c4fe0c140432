#pragma once

namespace KavoFramWork {

// Which corners a rounded rectangle rounds: all four while the mask is off, else those set.
struct CornerPosInfo {
    bool enable = false;
    bool bottomLeft = true;
    bool topLeft = true;
    bool topRight = true;
    bool bottomRight = true;
};

}  // namespace KavoFramWork
