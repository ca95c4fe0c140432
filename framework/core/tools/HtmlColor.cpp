/*
 * Turns a colour text into an engine colour. Parse sends a text that starts with '#' to ParseHex
 * and any other non-empty text to ParseName, whose table maps a name to six hex digits that then
 * go through ParseHex as well. One routine therefore builds the colour for both forms, and a text
 * that fits neither gives none.
 */
#include "framework/core/tools/HtmlColor.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

namespace KavoFramWork {

std::optional<Engine::Color> HtmlColor::Parse(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return text.front() == '#' ? ParseHex(text.substr(1)) : ParseName(text);
}

std::optional<Engine::Color> HtmlColor::ParseHex(const std::string& digits) {
    std::size_t count = digits.size();
    // Checked before any conversion, so std::stoi below gets pairs of hex digits only and cannot
    // throw; five digits, a sign or a space give none.
    if ((count != 3 && count != 4 && count != 6 && count != 8) ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    // Short forms repeat each digit: "#F80" is "#FF8800".
    std::string full;
    if (count <= 4) {
        for (char c : digits) {
            full += {c, c};
        }
    } else {
        full = digits;
    }
    // Without alpha digits the colour is opaque: "#F80" is "FF8800" by now and becomes "FF8800FF",
    // channels 255, 136, 0 and 255.
    if (full.size() == 6) {
        full += "FF";
    }
    std::uint8_t channels[4];
    for (int i = 0; i < 4; ++i) {
        channels[i] = static_cast<std::uint8_t>(
            std::stoi(full.substr(static_cast<std::size_t>(i) * 2, 2), nullptr, 16));
    }
    return Engine::Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

std::optional<Engine::Color> HtmlColor::ParseName(const std::string& name) {
    static const std::map<std::string, std::string> kNames = {
        {"red", "FF0000"},       {"cyan", "00FFFF"},   {"blue", "0000FF"},    {"darkblue", "0000A0"},
        {"lightblue", "ADD8E6"}, {"purple", "800080"}, {"yellow", "FFFF00"},  {"lime", "00FF00"},
        {"fuchsia", "FF00FF"},   {"white", "FFFFFF"},  {"silver", "C0C0C0"},  {"grey", "808080"},
        {"gray", "808080"},      {"black", "000000"},  {"orange", "FFA500"},  {"brown", "A52A2A"},
        {"maroon", "800000"},    {"green", "008000"},  {"olive", "808000"},   {"navy", "000080"},
        {"teal", "008080"},      {"aqua", "00FFFF"},   {"magenta", "FF00FF"},
    };
    // The table's keys are lower case, so "DarkBlue" must be lowered to find "darkblue"; a new key
    // has to be lower case too.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    auto found = kNames.find(lower);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return ParseHex(found->second);
}

}  // namespace KavoFramWork
