#pragma once

namespace KestinGame {

// The step a puzzle load has reached.
enum class EnterJigsawGameStepStatus : int {
    None = 0,
    Begin = 1,
    DownFromNet = 2,
    LoadFromLocal = 3,
    AsyncRun = 4,
};

}  // namespace KestinGame
