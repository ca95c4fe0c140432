/*
 * Reports failure unless the sender sets success, and both pointers start out null, so a receiver
 * cannot count on runtimeData or customData merely because the event arrived.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/events/IPelkoRuntimeData.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"

namespace KestinGame {

// A puzzle has loaded or failed to.
struct GameLoadingFinishArgs {
    bool success = false;
    std::string picNameID;
    KestinGame::Pelko::PelkoMapSizeType mapSizeType{};
    std::shared_ptr<KestinGame::Pelko::IPelkoRuntimeData> runtimeData;
    std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData;
};

}  // namespace KestinGame
