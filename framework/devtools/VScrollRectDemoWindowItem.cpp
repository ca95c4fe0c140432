/*
 * Fills one row of the list demo: OnInit looks up the row's label, and OnRefresh unpacks the entry
 * handed in and writes it there with the row number.
 */
#include "framework/devtools/VScrollRectDemoWindowItem.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"

namespace KavoFramWork {

std::string VScrollRectDemoWindowItem::EntryText(const VScrollRectDemoEntry& entry) {
    if (const auto* text = std::get_if<std::string>(&entry)) {
        return *text;
    }
    const auto& pair = std::get<std::pair<std::string, int>>(entry);
    return fmt::format("({}, {})", pair.first, pair.second);
}

void VScrollRectDemoWindowItem::OnInit() {
    if (Engine::SceneObject* text = GetSceneObject()->FindChild("txt_main")) {
        txt_main = text->GetComponent<Engine::Text>();
    }
}

void VScrollRectDemoWindowItem::OnRefresh(int index, const std::any& data) {
    OnGet();
    // The pointer form of any_cast gives null for data of another type instead of throwing, and
    // such a row then keeps its old text.
    const auto* entry = std::any_cast<VScrollRectDemoEntry>(&data);
    if (Engine::Text* text = txt_main.Get(); text != nullptr && entry != nullptr) {
        text->SetText(fmt::format("<{}> data: {}", index, EntryText(*entry)));
    }
}

}  // namespace KavoFramWork
