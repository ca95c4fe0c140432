#pragma once

#include <vector>

#include "data/globals/PicClassImage.h"
#include "data/globals/PictureClass.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The gallery's categories: their ids in display order, their names and their images.
class NetCategorySaveData : public KavoFramWork::BaseSaveData {
public:
    std::vector<int> classList;
    std::vector<PictureClass> picClassMap;
    std::vector<PicClassImage> classImageMap;

    KAVO_SAVE_RECORD(NetCategorySaveData, BaseSaveData, classList, picClassMap, classImageMap)
};

}  // namespace PelkoParade::QD
