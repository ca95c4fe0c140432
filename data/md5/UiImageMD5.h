#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The MD5 of a UI image.
struct UiImageMD5 {
    std::string nameID;
    std::string md5;

    KAVO_JSON_RECORD(UiImageMD5, nameID, md5)
};

}  // namespace PelkoParade::QD
