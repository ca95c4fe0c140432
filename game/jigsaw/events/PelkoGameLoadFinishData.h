#pragma once

#include <memory>
#include <string>

#include "framework/core/events/PelkoMapSizeType.h"
#include "game/jigsaw/core/IPelkoRuntimeData.h"

namespace KestinGame::Pelko {

// A finished puzzle load, as the loading window hands it on.
struct PelkoGameLoadFinishData {
    std::string picNameID;
    PelkoMapSizeType JigsawMapSize = PelkoMapSizeType::_36;
    std::shared_ptr<IPelkoRuntimeData> runtimeData;
};

}  // namespace KestinGame::Pelko
