#pragma once

namespace KestinGame {

// A kind of game the registry can run.
enum class KGame : int {
    None = 0,
    ColorEditor = 1,
    Jigsaw = 2,
};

}  // namespace KestinGame
