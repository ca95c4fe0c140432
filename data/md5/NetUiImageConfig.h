#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// The CDN address (relative to the CDN base) of a UI image.
struct NetUiImageConfig {
    std::string nameId;
    std::string url;

    KAVO_JSON_RECORD(NetUiImageConfig, nameId, url)
};

}  // namespace PelkoParade::QD
