#pragma once

#include <string>
#include <utility>
#include <variant>

namespace KavoFramWork {

// One entry of the list demo: a text, or a name with a year.
using VScrollRectDemoEntry = std::variant<std::string, std::pair<std::string, int>>;

}  // namespace KavoFramWork
