#pragma once

#include "framework/loading/LoadResultType.h"
#include "framework/loading/PicTextureType.h"

namespace KavoFramWork {

// What a picture view's callback learns of its load: the variant asked for and the result.
struct PictureLoadContextInfo {
    PicTextureType picTexType = PicTextureType::NoPaint_Low;
    LoadResultType loadResultType = LoadResultType::Success;
};

}  // namespace KavoFramWork
