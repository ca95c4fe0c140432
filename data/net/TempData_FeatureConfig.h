#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/picture/DateTime.h"
#include "data/picture/FeatureUnlockType.h"
#include "data/picture/TempData_FeaturePicture.h"

namespace PelkoParade::QD {

// A theme of a reply: its images, unlock terms and pictures.
class TempData_FeatureConfig {
public:
    std::string featureId;
    int featureType = 0;
    std::string titleKey;
    std::string listPicPath;
    std::string listPicMd5;
    std::string detailPicPath;
    std::string detailPicMd5;
    // The file names of the two image paths.
    std::string listPic;
    std::string detailPic;
    DateTime unlockDate;
    FeatureUnlockType unlockType = FeatureUnlockType::None;
    int unlockNum = 0;
    std::vector<std::shared_ptr<TempData_FeaturePicture>> pics;
};

}  // namespace PelkoParade::QD
