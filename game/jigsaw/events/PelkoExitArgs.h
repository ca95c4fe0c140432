#pragma once

#include <memory>

#include "game/jigsaw/core/ExitGameReason.h"
#include "game/jigsaw/core/IPelkoRuntimeData.h"
#include "game/jigsaw/core/KGame.h"

namespace KestinGame::Pelko {

// A puzzle was left.
struct PelkoExitArgs {
    ExitGameReason reason = ExitGameReason::ReturnMenu;
    std::shared_ptr<IPelkoRuntimeData> runtimeData;
};

}  // namespace KestinGame::Pelko
