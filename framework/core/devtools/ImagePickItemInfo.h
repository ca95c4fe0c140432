#pragma once

#include <string>

#include "framework/core/devtools/ImagePickFileType.h"
#include "framework/core/devtools/ImagePickResultType.h"

namespace KavoFramWork {

// The result of an image pick as the picture picker of the editor demo receives it.
struct ImagePickItemInfo {
    ImagePickResultType resultType = ImagePickResultType::Failed_Other;
    std::string filePath;
    std::string thumbnailFilePath;
    ImagePickFileType fileType = ImagePickFileType::Unknow;
};

}  // namespace KavoFramWork
