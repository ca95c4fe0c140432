#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine {

// The shared description of a skeleton, read from JSON: bones with their setup transforms,
// slots with their setup attachment and colour, skins (per slot, attachment name to sprite),
// event names and animations.
class SkeletonData final : public Asset {
public:
    struct BoneData {
        std::string name;
        int parent = -1;
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };
    struct SlotData {
        std::string name;
        int bone = 0;
        std::optional<std::string> attachment;
        Color color = Color::White();
    };
    struct Skin {
        std::string name;
        // Slot name, then attachment name, to the sprite it shows.
        std::map<std::string, std::map<std::string, std::string>> attachments;
    };

    explicit SkeletonData(std::string name) : Asset(std::move(name)) {}

    // Reads skeleton data from JSON text; null (logged) when it is not valid.
    static SkeletonData* LoadFromText(std::string_view json, std::string name);
    static SkeletonData* LoadFromFile(const std::filesystem::path& path);

    const std::vector<BoneData>& GetBones() const { return m_Bones; }
    const std::vector<SlotData>& GetSlots() const { return m_Slots; }
    const std::vector<Skin>& GetSkins() const { return m_Skins; }
    const std::vector<SkeletonAnimation>& GetAnimations() const { return m_Animations; }
    const std::vector<std::string>& GetEventNames() const { return m_EventNames; }
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

private:
    friend class SkeletonJson;
    std::vector<BoneData> m_Bones;
    std::vector<SlotData> m_Slots;
    std::vector<Skin> m_Skins;
    std::vector<SkeletonAnimation> m_Animations;
    std::vector<std::string> m_EventNames;
};

}  // namespace Engine
