/*
 * Loads skeleton data and looks up its parts by name. File loading only gathers the text and hands
 * it to text loading, which creates the asset and lets the JSON reader fill it. Both loaders
 * report failure as a logged error and null.
 */
#include "engine/skeleton/SkeletonData.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace Engine {

SkeletonData* SkeletonData::LoadFromText(std::string_view json, std::string name) {
    SkeletonData* data = Asset::Create<SkeletonData>(name);
    try {
        // Parse errors and reader errors both derive from std::exception, so one handler covers
        // them.
        SkeletonJson::Read(nlohmann::ordered_json::parse(json), *data);
    } catch (const std::exception& e) {
        Log::Error("SkeletonData: cannot read " + name + ": " + e.what());
        // The reader may have filled part of the asset before it threw, so the asset is destroyed
        // rather than returned half read.
        Object::DestroyImmediate(data);
        return nullptr;
    }
    return data;
}

SkeletonData* SkeletonData::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("SkeletonData: cannot open " + path.string());
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The asset is named after the file without its extension: "hero.json" gives "hero".
    return LoadFromText(text.str(), path.stem().string());
}

int SkeletonData::FindBone(std::string_view name) const {
    // A linear search in stored order: with duplicate names the first wins. The index found is
    // what slots, child bones and timelines store.
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        if (m_Bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& skin : m_Skins) {
        if (skin.name == name) {
            return &skin;
        }
    }
    return nullptr;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimation& animation : m_Animations) {
        if (animation.GetName() == name) {
            return &animation;
        }
    }
    return nullptr;
}

}  // namespace Engine
