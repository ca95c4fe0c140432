#pragma once

#include <string>

namespace KavoFramWork {

// The name the console shows for an option.
struct DisplayNameAttribute {
    std::string Name;
};

}  // namespace KavoFramWork
