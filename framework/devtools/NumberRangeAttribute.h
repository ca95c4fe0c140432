#pragma once

namespace KavoFramWork {

// The values the console lets a number option take.
struct NumberRangeAttribute {
    double Min = 0;
    double Max = 0;
};

}  // namespace KavoFramWork
