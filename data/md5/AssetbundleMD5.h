#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The MD5 and address of an asset bundle.
struct AssetbundleMD5 {
    std::string bundleFileName;
    std::string md5;
    std::string file;

    KAVO_JSON_RECORD(AssetbundleMD5, bundleFileName, md5, file)
};

}  // namespace PelkoParade::QD
