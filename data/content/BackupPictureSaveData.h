#pragma once

#include <memory>
#include <vector>

#include "data/content/JsonShared.h"
#include "data/picture/DailyPicture.h"
#include "data/picture/FeaturePicture.h"
#include "data/picture/NormalPicture.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The pictures asked for by name, by the list their class ids put them in, each in the order
// first met.
class BackupPictureSaveData : public KavoFramWork::BaseSaveData {
public:
    std::vector<std::shared_ptr<NormalPicture>> galleryPicList;
    std::vector<std::shared_ptr<DailyPicture>> dailyPicList;
    std::vector<std::shared_ptr<FeaturePicture>> featurePicList;

    KAVO_SAVE_RECORD(BackupPictureSaveData, BaseSaveData, galleryPicList, dailyPicList, featurePicList)
};

}  // namespace PelkoParade::QD
