#pragma once

#include <vector>

#include "data/md5/NetUiImageConfig.h"
#include "data/md5/PicAssetConfig.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The saved asset address table: UI image and picture addresses in the order first met.
class AssetDataInfo : public KavoFramWork::BaseSaveData {
public:
    std::vector<NetUiImageConfig> uiIconList;
    std::vector<PicAssetConfig> picList;

    KAVO_SAVE_RECORD(AssetDataInfo, BaseSaveData, uiIconList, picList)
};

}  // namespace PelkoParade::QD
