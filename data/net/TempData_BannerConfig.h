#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// A banner as the built-in banner list (and a banner reply) gives it.
class TempData_BannerConfig {
public:
    int id = 0;
    std::string action;
    std::string bannerType;
    std::string titleKey;
    std::string descKey;
    std::string picId;
    std::string picUrl;
    std::string picMd5;
    std::string buttonKey;
    std::string buttonColor;

    KAVO_JSON_RECORD(TempData_BannerConfig, id, action, bannerType, titleKey, descKey, picId, picUrl, picMd5,
                     buttonKey, buttonColor)
};

}  // namespace PelkoParade::QD
