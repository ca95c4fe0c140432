#pragma once

#include "game/jigsaw/core/ExitGameReason.h"
#include "game/jigsaw/core/KGame.h"

namespace KestinGame {

// The payload of the framework's exit request.
struct ExitGameInfo {
    KGame _curGame = KGame::None;
    ExitGameReason _reason = ExitGameReason::ReturnMenu;
};

}  // namespace KestinGame
