#pragma once

namespace KavoFramWork {

// Which MD5 of a picture the tables hold: its data file or its thumbnail.
enum class PicMD5Type : int {
    Image_Jpic = 0,
    Icon_Medium = 1,
};

}  // namespace KavoFramWork
