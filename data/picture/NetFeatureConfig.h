#pragma once

#include <string>
#include <vector>

#include "data/picture/DateTime.h"
#include "data/picture/FeatureUnlockType.h"
#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// One theme: its pictures, images and unlock price, stored under the field names (the unlock
// type as its number, the unlock date as the invariant date text).
struct NetFeatureConfig {
    std::string featureId;
    DateTime unlockDate;
    // The localisation key of the theme's title.
    std::string title;
    // The names of the theme's list and detail images.
    std::string listPic;
    std::string detailPic;
    // The theme's picture names, in server order.
    std::vector<std::string> picList;
    FeatureUnlockType unlockType = FeatureUnlockType::None;
    // The price in gems when the unlock type is Gem.
    int unlockNum = 0;

    int FeatureLength() const { return static_cast<int>(picList.size()); }

    KAVO_JSON_RECORD(NetFeatureConfig, featureId, unlockDate, title, listPic, detailPic, picList, unlockType,
                     unlockNum)
};

}  // namespace PelkoParade::QD
