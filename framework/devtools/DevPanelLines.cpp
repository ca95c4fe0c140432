/*
 * Keeps panel lines in a vector searched by label, so updating a value leaves its line in place; a
 * map would sort the lines by label.
 */
#include "framework/devtools/DevPanelLines.h"

namespace KavoFramWork {

void DevPanelLines::Set(const std::string& label, std::string value) {
    for (auto& line : m_Lines) {
        if (line.first == label) {
            line.second = std::move(value);
            return;
        }
    }
    m_Lines.emplace_back(label, std::move(value));
}

std::string DevPanelLines::Text() const {
    std::string text;
    for (const auto& [label, value] : m_Lines) {
        if (!text.empty()) {
            text += "\n";
        }
        text += label + value;
    }
    return text;
}

}  // namespace KavoFramWork
