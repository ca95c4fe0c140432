/*
 * Tells subscribers why a puzzle was left and shares its runtime data with them.
 */
#pragma once

#include <memory>

#include "framework/core/events/KGame.h"
#include "game/jigsaw/core/ExitGameReason.h"
#include "game/jigsaw/core/IPelkoRuntimeData.h"

namespace KestinGame::Pelko {

// A puzzle was left.
struct PelkoExitArgs {
    // LiquidityStatisticsProxy counts a picture only for Finish, so a record left at this default
    // adds none.
    ExitGameReason reason = ExitGameReason::ReturnMenu;
    std::shared_ptr<IPelkoRuntimeData> runtimeData;
};

}  // namespace KestinGame::Pelko
