#pragma once

namespace KavoFramWork {

// Chooses the queue and the place of a download or a file load; values outside the named ones
// are allowed and go where Normal goes.
enum class LoadPriority : int {
    Normal = 0,
    High = 1,
    Top = 2,
    Independent = 10,
    Independent2 = 11,
    Independent3 = 12,
    Background = 100,
    Background2 = 101,
    Config = 102,
    Immediate2 = 8888,
    Immediate = 9999,
};

}  // namespace KavoFramWork
