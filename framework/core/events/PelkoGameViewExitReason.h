#pragma once

namespace KestinGame::Pelko::UI {

// Why the game view was left.
enum class PelkoGameViewExitReason : int {
    none = 0,
    Success = 1,
    ClickExit = 2,
};

}  // namespace KestinGame::Pelko::UI
