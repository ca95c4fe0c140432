#pragma once

namespace KestinGame::Pelko {

// The board's state: no puzzle, in play, the last tile in and the finish running, finished.
enum class GameState : int {
    None = 0,
    Ready = 1,
    PreFinish = 2,
    Finish = 3,
};

}  // namespace KestinGame::Pelko
