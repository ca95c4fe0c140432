#pragma once

#include <string>

#include "framework/devtools/ImagePickFileType.h"
#include "framework/devtools/ImagePickResultType.h"

namespace KavoFramWork {

// The result of an image pick as the picture picker of the editor demo receives it.
struct ImagePickItemInfo {
    ImagePickResultType resultType = ImagePickResultType::Failed_Other;
    std::string filePath;
    std::string thumbnailFilePath;
    ImagePickFileType fileType = ImagePickFileType::Unknow;
};

}  // namespace KavoFramWork
