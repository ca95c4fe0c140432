#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The MD5 values of a picture's data file and medium thumbnail.
struct PicMD5 {
    std::string picNameID;
    std::string md5_JpicBin;
    std::string md5_thumbnailMedium;

    KAVO_JSON_RECORD(PicMD5, picNameID, md5_JpicBin, md5_thumbnailMedium)
};

}  // namespace PelkoParade::QD
