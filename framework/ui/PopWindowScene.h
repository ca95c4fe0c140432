#pragma once

namespace KavoFramWork {

// The popup scenes, each with a queue of its own.
enum class PopWindowScene : int {
    Menu = 0,
    Game = 1,
    Other = 2,
};

}  // namespace KavoFramWork
