/*
 * Carries a saved board's picture, size, finished state and runtime data to the listeners;
 * runtimeData is null unless the sender sets it.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/events/PelkoMapSizeType.h"
#include "game/jigsaw/core/IPelkoRuntimeData.h"

namespace KestinGame::Pelko {

// The board's record was written.
struct SavePelkoPlayDataArgs {
    std::string picNameID;
    bool isFinished = false;
    PelkoMapSizeType mapSizeType = PelkoMapSizeType::_36;
    std::shared_ptr<IPelkoRuntimeData> runtimeData;
};

}  // namespace KestinGame::Pelko
