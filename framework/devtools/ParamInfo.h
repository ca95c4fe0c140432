#pragma once

namespace KavoFramWork {

// Free data that a caller attaches to a mark.
struct ParamInfo {
    int intValue = 0;
    float floatValue = 0.0f;
};

}  // namespace KavoFramWork
