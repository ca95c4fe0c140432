#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace KavoFramWork {

// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (letter case ignored) or a colour name.
class HtmlColor {
public:
    // The colour of the text; none when it is not a colour.
    static std::optional<Engine::Color> Parse(const std::string& text);

private:
    static std::optional<Engine::Color> ParseHex(const std::string& digits);
    static std::optional<Engine::Color> ParseName(const std::string& name);
};

}  // namespace KavoFramWork
