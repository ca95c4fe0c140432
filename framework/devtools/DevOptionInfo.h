#pragma once

#include <functional>
#include <string>

#include "framework/devtools/DisplayNameAttribute.h"
#include "framework/devtools/IncrementAttribute.h"
#include "framework/devtools/NumberRangeAttribute.h"
#include "framework/devtools/SortAttribute.h"

namespace KavoFramWork {

// One entry of the developer console's options page: a read-only text, an action or a number
// with its range and step, with its display name, category and sort priority.
struct DevOptionInfo {
    enum class Kind { Text, Action, Number };

    std::string name;
    DisplayNameAttribute displayName;
    std::string category;
    SortAttribute sort;
    Kind kind = Kind::Action;
    // Numbers only.
    NumberRangeAttribute range;
    IncrementAttribute increment;
    std::function<std::string()> readText;
    std::function<void()> invoke;
    std::function<float()> getNumber;
    std::function<void(float)> setNumber;
};

}  // namespace KavoFramWork
