/*
 * Reads settings stored as text and converts them anew on each call, so a missing name ends in the
 * caller's fallback, or in false for a flag.
 */
#include "engine/platform/Settings.h"

#include <charconv>

namespace Engine {

std::optional<std::string> Settings::Get(const std::string& name) const {
    auto found = m_Values.find(name);
    if (found == m_Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Settings::GetString(const std::string& name, const std::string& fallback) const {
    return Get(name).value_or(fallback);
}

int Settings::GetInt(const std::string& name, int fallback) const {
    std::optional<std::string> text = Get(name);
    if (!text) {
        return fallback;
    }
    int value = fallback;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "12px", an empty text, a leading "+" and a value
    // outside int's range all give the fallback.
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

bool Settings::GetFlag(const std::string& name) const {
    std::optional<std::string> text = Get(name);
    // Only these two exact spellings switch a flag off; an empty value or "False" counts as on.
    return text && *text != "false" && *text != "0";
}

}  // namespace Engine
