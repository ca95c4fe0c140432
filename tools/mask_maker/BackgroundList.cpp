/*
 * Reads the list of backgrounds from JSON, checks it as a whole and writes the game's part of it
 * back out. Parse is the way in: ReadEntry turns each item into an Entry and throws on a missing
 * or mistyped field, then Check applies the rules that span entries and CheckEntry those within
 * one. A list that breaks a rule is not returned, so FindTexture and ConfigListJson can rely on
 * unique texture names and on indices equal to positions.
 */
#include "tools/mask_maker/BackgroundList.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/mask_maker/BackgroundPainter.h"

namespace MaskMaker {

namespace {

BackgroundList::Entry ReadEntry(const nlohmann::json& item) {
    BackgroundList::Entry entry;
    entry.index = item.at("index").get<int>();
    entry.pureColor = item.at("pureColor").get<bool>();
    entry.colorStr = item.at("ColorStr").get<std::string>();
    // The one optional field: a plain colour may leave it out, while CheckEntry refuses a textured
    // entry with an empty name.
    entry.textureName = item.value("TextureName", "");
    entry.innerBgColorStr = item.at("innerBgColorStr").get<std::string>();
    entry.innerBgAlpha = item.at("innerBgAlpha").get<double>();
    entry.skinId = item.at("SkinId").get<int>();
    // Painting fields are read for textured entries only, so a plain colour keeps the defaults
    // even if its item has them.
    if (!entry.pureColor) {
        entry.material = item.at("material").get<std::string>();
        entry.seed = item.at("seed").get<std::uint64_t>();
        for (const nlohmann::json& tone : item.at("tones")) {
            // A tone that does not parse makes value() throw, which Parse catches like any other
            // bad field.
            entry.tones.push_back(Tone::FromHtml(tone.get<std::string>()).value());
        }
    }
    return entry;
}

// Accepts ASCII letters, digits and underscores only, so dots, spaces and path separators are
// refused.
bool IsPlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

std::optional<BackgroundList> BackgroundList::Parse(std::string_view json) {
    // With exceptions turned off, bad syntax gives a discarded value; the first at() below then
    // throws on it, so syntax errors and missing fields share one handler.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    BackgroundList list;
    try {
        list.m_Width = document.at("width").get<int>();
        list.m_Height = document.at("height").get<int>();
        for (const nlohmann::json& item : document.at("backgrounds")) {
            list.m_Entries.push_back(ReadEntry(item));
        }
    } catch (const std::exception& error) {
        std::cerr << "background list: " << error.what() << "\n";
        return std::nullopt;
    }
    return list.Check() ? std::optional<BackgroundList>(std::move(list)) : std::nullopt;
}

bool BackgroundList::CheckEntry(const Entry& entry) {
    bool colours = Tone::FromHtml(entry.colorStr) && Tone::FromHtml(entry.innerBgColorStr) &&
                   entry.innerBgAlpha >= 0 && entry.innerBgAlpha <= 1 &&
                   (entry.skinId == 0 || entry.skinId == 1);
    // A plain colour must have no texture name; a textured one needs a plain name, a material the
    // painter knows and at least two tones.
    bool texture = entry.pureColor ? entry.textureName.empty()
                                   : IsPlainName(entry.textureName) &&
                                         BackgroundPainter::Knows(entry.material) && entry.tones.size() >= 2;
    return colours && texture;
}

// The selector applies the background of an item's position, so the list runs 0, 1, 2, ...
// and the default (0) is a plain colour, which needs no file.
bool BackgroundList::Check() const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const Entry& entry = m_Entries[i];
        // insert reports false for a name already seen. Plain colours skip this test, as their
        // names are all empty.
        bool fresh = entry.pureColor || names.insert(entry.textureName).second;
        if (entry.index != static_cast<int>(i) || !CheckEntry(entry) || !fresh) {
            std::cerr << "background list: entry " << i << " is out of order, incomplete or named twice\n";
            return false;
        }
    }
    bool sized = m_Width > 0 && m_Height > 0;
    // The empty test has to precede front(), which needs an entry.
    return sized && !m_Entries.empty() && m_Entries.front().pureColor;
}

// The pointer refers into m_Entries, so it lasts only as long as this list. Null means that no
// textured entry has the name.
const BackgroundList::Entry* BackgroundList::FindTexture(std::string_view name) const {
    auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) {
        return !entry.pureColor && entry.textureName == name;
    });
    return found != m_Entries.end() ? &*found : nullptr;
}

std::string BackgroundList::ConfigListJson() const {
    // The ordered type keeps the keys in the order written here; the default one would sort them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : m_Entries) {
        list.push_back({{"index", entry.index},
                        {"pureColor", entry.pureColor},
                        {"ColorStr", entry.colorStr},
                        {"TextureName", entry.textureName},
                        {"ratio", 1.0},
                        {"innerBgColorStr", entry.innerBgColorStr},
                        {"innerBgAlpha", entry.innerBgAlpha},
                        {"SkinId", entry.skinId}});
    }
    // Each entry is dumped on its own line, with a comma after all but the last.
    std::string text = "[\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += "  " + list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

}  // namespace MaskMaker
