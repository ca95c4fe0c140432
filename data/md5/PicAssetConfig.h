#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The CDN addresses (relative to the CDN base) of a picture's data file and medium thumbnail.
struct PicAssetConfig {
    std::string nameId;
    std::string binBinUrl;
    std::string thumbnailMediumUrl;

    KAVO_JSON_RECORD(PicAssetConfig, nameId, binBinUrl, thumbnailMediumUrl)
};

}  // namespace PelkoParade::QD
