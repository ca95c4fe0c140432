/*
 * Reads the list of mask sets from JSON, checks it as a whole, and writes the board settings that
 * must agree with the masks. Parse is the way in: it hands out a list only after Check has
 * accepted every set, so later code can rely on even tabs, enough room for knobs and unique names.
 * The tile texture size is shared by all sets, while each set brings its own inner size and the
 * settings key to store it under.
 */
#include "tools/mask_maker/MaskSetList.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/ImageCodec.h"
#include "tools/mask_maker/JigsawEdge.h"

namespace MaskMaker {

std::optional<MaskSetList> MaskSetList::Parse(std::string_view json) {
    // Bad JSON does not throw here; it gives a discarded value, on which the first at() below
    // throws, so syntax errors, missing keys and wrong types all end in the one handler.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    MaskSetList list;
    try {
        list.m_TileTextureSize = document.at("tileTextureSize").get<int>();
        list.m_RenderWidth = document.at("renderSize").at(0).get<float>();
        list.m_RenderHeight = document.at("renderSize").at(1).get<float>();
        list.m_BiggestScaleRatio = document.at("biggestScaleRatio").get<float>();
        for (const nlohmann::json& entry : document.at("sets")) {
            list.m_Sets.push_back({entry.at("name").get<std::string>(), entry.at("side").get<int>(),
                                   entry.at("seed").get<std::uint64_t>(), entry.at("innerSize").get<int>(),
                                   entry.at("innerSizeKey").get<std::string>()});
        }
    } catch (const std::exception& error) {
        std::cerr << "mask set list: " << error.what() << "\n";
        return std::nullopt;
    }
    return list.Check() ? std::optional<MaskSetList>(std::move(list)) : std::nullopt;
}

// Every knob must stay a few pixels inside its cell, so that neither bilinear filtering nor a
// smaller mip level reaches the next cell of the atlas.
bool MaskSetList::Check() const {
    constexpr int kKnobClearance = 3;
    std::set<std::string> names;
    for (const Set& set : m_Sets) {
        int tab = (m_TileTextureSize - set.innerSize) / 2;
        // An even difference gives both sides the same whole-pixel tab. With cells of 200 and
        // innerSize 100 the tab is 50, so a knob may reach 47 pixels; innerSize 101 leaves 99 and
        // is refused. The last condition keeps the atlas side within the image codec's limit.
        bool fits = set.side > 1 && set.innerSize > 0 && (m_TileTextureSize - set.innerSize) % 2 == 0 &&
                    JigsawEdge::kMaxReach * set.innerSize + kKnobClearance <= tab &&
                    set.side * m_TileTextureSize <= Engine::ImageCodec::kMaxSide;
        // The insert runs only for a set that fits, and reports false when the name was already
        // there.
        if (!fits || !names.insert(set.name).second) {
            std::cerr << "mask set list: set '" << set.name
                      << "' does not fit its cells or is listed twice\n";
            return false;
        }
    }
    return !m_Sets.empty();
}

// The pointer refers into this list, so it holds only while the list lives unchanged; null when no
// name matches.
const MaskSetList::Set* MaskSetList::Find(std::string_view name) const {
    for (const Set& set : m_Sets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

std::string MaskSetList::BoardSettingsJson() const {
    nlohmann::ordered_json settings;
    settings["tileTextureSize"] = m_TileTextureSize;
    for (const Set& set : m_Sets) {
        // Sets that share a key overwrite each other, and the last one in the list wins.
        settings[set.innerSizeKey] = set.innerSize;
    }
    settings["renderSize"] = {m_RenderWidth, m_RenderHeight};
    settings["biggestScaleRatio"] = m_BiggestScaleRatio;
    return settings.dump(2) + "\n";
}

}  // namespace MaskMaker
