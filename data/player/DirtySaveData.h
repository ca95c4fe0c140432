#pragma once

#include <string>
#include <vector>

#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The pictures whose data files must be downloaded again, saved as "__DirtyData" (version 1).
class DirtySaveData : public KavoFramWork::BaseSaveData {
public:
    std::vector<std::string> dirtyPicList;

    KAVO_SAVE_RECORD(DirtySaveData, BaseSaveData, dirtyPicList)
};

}  // namespace PelkoParade::QD
