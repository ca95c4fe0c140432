#pragma once

#include <functional>
#include <string>

namespace KavoFramWork {

// One entry of the developer console's options page: a read-only text, an action or a number
// with its range and step, with its display name, category and sort priority.
struct DevOptionInfo {
    enum class Kind { Text, Action, Number };

    std::string name;
    std::string displayName;
    std::string category;
    int sortPriority = 0;
    Kind kind = Kind::Action;
    double min = 0;
    double max = 0;
    double increment = 0;
    std::function<std::string()> readText;
    std::function<void()> invoke;
    std::function<float()> getNumber;
    std::function<void(float)> setNumber;
};

}  // namespace KavoFramWork
