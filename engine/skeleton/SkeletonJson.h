#pragma once

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace Engine {

// Reads the JSON form of skeleton data. Colours are "rrggbbaa" hex text; bones list parents
// before children; animation timelines are keyed by bone and slot name.
class SkeletonJson {
public:
    // Fills the data from a document; throws nlohmann::ordered_json::exception or std::runtime_error
    // on a document that does not describe a skeleton.
    static void Read(const nlohmann::ordered_json& document, SkeletonData& data);
    // A colour of "rrggbbaa" or "rrggbb" hex text.
    static Color ParseColor(const std::string& text);

private:
    static void ReadBones(const nlohmann::ordered_json& bones, SkeletonData& data);
    static void ReadSlots(const nlohmann::ordered_json& slots, SkeletonData& data);
    static void ReadSkins(const nlohmann::ordered_json& skins, SkeletonData& data);
    static SkeletonAnimation ReadAnimation(const std::string& name, const nlohmann::ordered_json& json,
                                           const SkeletonData& data);
};

}  // namespace Engine
