#pragma once

#include <memory>
#include <vector>

#include "data/content/JsonShared.h"
#include "data/picture/DailyPicture.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// Every daily picture met, in the order first met.
class DailyPictureConfigSaveData : public KavoFramWork::BaseSaveData {
public:
    // Appends a picture that is not null.
    void SavePicture(std::shared_ptr<DailyPicture> picture) {
        if (picture) {
            picList.push_back(std::move(picture));
        }
    }

    std::vector<std::shared_ptr<DailyPicture>> picList;

    KAVO_SAVE_RECORD(DailyPictureConfigSaveData, BaseSaveData, picList)
};

}  // namespace PelkoParade::QD
