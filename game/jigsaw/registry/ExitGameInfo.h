#pragma once

#include "framework/core/events/KGame.h"
#include "game/jigsaw/core/ExitGameReason.h"

namespace KestinGame {

// The payload of the framework's exit request.
struct ExitGameInfo {
    KGame _curGame = KGame::None;
    ExitGameReason _reason = ExitGameReason::ReturnMenu;
};

}  // namespace KestinGame
