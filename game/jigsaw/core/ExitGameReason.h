#pragma once

namespace KestinGame {

// Why a game was left.
enum class ExitGameReason : int {
    ReturnMenu = 0,
    Finish = 1,
};

}  // namespace KestinGame
