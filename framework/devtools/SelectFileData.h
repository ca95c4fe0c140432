#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"
#include "framework/devtools/ImagePickFileType.h"

namespace KavoFramWork {

// A file picked for the editor demo.
struct SelectFileData {
    std::string fileName;
    std::string thumbnailFilePath;
    std::string filePath;
    ImagePickFileType fileType = ImagePickFileType::Unknow;

    KAVO_JSON_RECORD(SelectFileData, fileName, thumbnailFilePath, filePath, fileType)
};

}  // namespace KavoFramWork
