/*
 * Builds the line a row displays: OnRefresh puts the row number before what EntryText returns, so
 * row 2 reads "<2> data: (Clara, 2022)".
 */
#include "framework/core/devtools/VScrollRectDemoWindowItem.h"

#include <fmt/format.h>

namespace KavoFramWork {

std::string VScrollRectDemoWindowItem::EntryText(const VScrollRectDemoEntry& entry) {
    if (const auto* text = std::get_if<std::string>(&entry)) {
        return *text;
    }
    const auto& pair = std::get<std::pair<std::string, int>>(entry);
    return fmt::format("({}, {})", pair.first, pair.second);
}

void VScrollRectDemoWindowItem::OnRefresh(int row, const VScrollRectDemoEntry& entry) {
    // A row without a bound text component is left unchanged.
    if (Engine::Text* text = txt_main.Get()) {
        text->SetText(fmt::format("<{}> data: {}", row, EntryText(entry)));
    }
}

}  // namespace KavoFramWork
