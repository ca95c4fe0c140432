#pragma once

namespace KavoFramWork {

// The outcome of an image pick.
enum class ImagePickResultType : int {
    Success = 0,
    Cancel = 1,
    Failed_FileTooLarge = 2,
    Failed_Other = 3,
};

}  // namespace KavoFramWork
