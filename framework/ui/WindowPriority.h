#pragma once

namespace KavoFramWork {

// Common popup priorities; any integer is a priority.
enum class WindowPriority : int {
    Low = 0,
    Normal = 1000,
    Hight = 2000,
};

}  // namespace KavoFramWork
