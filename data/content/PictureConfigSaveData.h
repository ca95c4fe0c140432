#pragma once

#include <memory>
#include <vector>

#include "data/content/JsonShared.h"
#include "data/picture/NormalPicture.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// Every gallery picture met in any page, in the order first met.
class PictureConfigSaveData : public KavoFramWork::BaseSaveData {
public:
    // Appends a picture that is not null.
    void SavePicture(std::shared_ptr<NormalPicture> picture) {
        if (picture) {
            picList.push_back(std::move(picture));
        }
    }

    std::vector<std::shared_ptr<NormalPicture>> picList;

    KAVO_SAVE_RECORD(PictureConfigSaveData, BaseSaveData, picList)
};

}  // namespace PelkoParade::QD
