#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/net/AssetInfo.h"

namespace PelkoParade::QD {

// The fields every picture of a content reply carries.
class TempData_BasePicture {
public:
    virtual ~TempData_BasePicture() = default;

    std::string picName;
    // Null when the reply had no class ids.
    std::shared_ptr<std::vector<int>> picClassIdList;
    int picType = 0;
    int picLevel = 0;
    std::chrono::system_clock::time_point picUnlockDate{};
    AssetInfo picJpicBin;
    AssetInfo picThumbnailMedium;
};

}  // namespace PelkoParade::QD
