#pragma once

namespace KavoFramWork {

// Which part of a texture stays when it is cut to fit a rectangle of another aspect.
enum class TextureSizeAdaptStyle : int {
    Center = 0,
    Top = 1,
    Bottom = 2,
};

}  // namespace KavoFramWork
