#pragma once

#include <memory>
#include <vector>

#include "data/content/JsonShared.h"
#include "data/picture/FeaturePicture.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// Every theme picture met, in the order first met.
class NetFeaturePictureSaveData : public KavoFramWork::BaseSaveData {
public:
    std::vector<std::shared_ptr<FeaturePicture>> picList;

    KAVO_SAVE_RECORD(NetFeaturePictureSaveData, BaseSaveData, picList)
};

}  // namespace PelkoParade::QD
