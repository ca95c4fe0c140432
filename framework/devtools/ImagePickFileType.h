#pragma once

namespace KavoFramWork {

// The kind of a picked file.
enum class ImagePickFileType : int {
    Image = 0,
    Video = 1,
    Gif = 2,
    Unknow = 3,
};

}  // namespace KavoFramWork
