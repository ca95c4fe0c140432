#pragma once

namespace KavoFramWork {

// The aspect of a picture texture; Normal is the only one.
enum class PicAspectType : int {
    Normal = 0,
};

}  // namespace KavoFramWork
