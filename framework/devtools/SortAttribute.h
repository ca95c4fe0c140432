#pragma once

namespace KavoFramWork {

// Where the console lists an option: lower priorities first.
struct SortAttribute {
    int SortPriority = 0;
};

}  // namespace KavoFramWork
