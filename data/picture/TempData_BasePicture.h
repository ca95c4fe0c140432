#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/picture/AssetInfo.h"
#include "data/picture/DateTime.h"

namespace PelkoParade::QD {

// The fields every picture of a content reply carries; the reply parser fills them.
class TempData_BasePicture {
public:
    virtual ~TempData_BasePicture() = default;

    std::string picName;
    // None when the reply had no class ids.
    std::optional<std::vector<int>> picClassIdList;
    int picType = 0;
    int picLevel = 0;
    DateTime picUnlockDate;
    // The picture data file and the medium thumbnail.
    AssetInfo picJpicBin;
    AssetInfo picThumbnailMedium;
};

}  // namespace PelkoParade::QD
