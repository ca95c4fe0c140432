#pragma once

namespace KestinGame {

// The registry's one progress record of a game entry, reused for every entry.
struct EnterGameProcess {
    enum class EnterGameStatus : int { None = 0, Inloading = 1, Finished = 2 };

    // The highest progress reported so far, 0..1.
    float process = 0.0f;
    EnterGameStatus status = EnterGameStatus::None;
    // Valid once the status is Finished.
    bool isSuccess = false;

    void _Reset() {
        isSuccess = false;
        process = 0.0f;
        status = EnterGameStatus::None;
    }
};

}  // namespace KestinGame
