#pragma once

#include <memory>
#include <string>

#include "framework/core/events/PelkoMapSizeType.h"
#include "game/jigsaw/core/IPelkoRuntimeData.h"

namespace KestinGame::Pelko {

// A puzzle load has ended; the runtime data is null when it failed.
struct PelkoInitFinishArgs {
    bool Success = false;
    std::string picNameID;
    PelkoMapSizeType mapSizeType = PelkoMapSizeType::_36;
    std::shared_ptr<IPelkoRuntimeData> runtimeData;
};

}  // namespace KestinGame::Pelko
