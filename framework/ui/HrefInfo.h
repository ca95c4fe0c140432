#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UIEvent.h"

namespace KavoFramWork {

// One hyperlink of a link-and-image text: the range of its glyphs' vertices (four a glyph), its
// target, and one hit box per line it occupies with the number of vertices each covers.
struct HrefInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<Engine::Rect> boxes;
    std::vector<int> boxCount;
};

// A link's tap: the target, or none when no link was pressed.
using HrefClickEvent = Engine::UIEvent<std::optional<std::string>>;

}  // namespace KavoFramWork
