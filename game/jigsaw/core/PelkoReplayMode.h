#pragma once

namespace KestinGame::Pelko {

// Variants of the board used to record and replay a solution; None in normal play.
enum class PelkoReplayMode : int {
    None = 0,
    CircleReplay = 1,
    EdgeReplay = 2,
    DiyRecord = 3,
    DiyReplay = 4,
    LevelEditor = 5,
};

}  // namespace KestinGame::Pelko
