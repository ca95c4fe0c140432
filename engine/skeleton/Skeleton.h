#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

class SkeletonAnimation;

// The pose of one skeleton made from skeleton data: each bone's local transform and world
// placement, each slot's colour and attachment, the skin, the tint and a running time.
class Skeleton {
public:
    struct Bone {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        // World placement: a 2-D affine transform (a b / c d) and position.
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
        Vector2 world;
    };
    struct Slot {
        Color color = Color::White();
        std::optional<std::string> attachment;
    };

    Skeleton() = default;
    // A skeleton of the data in its setup pose and first skin.
    explicit Skeleton(SkeletonData* data);

    SkeletonData* GetData() const { return m_Data.Get(); }
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Changes the skin; false (nothing changes) for an unknown name.
    bool SetSkin(const std::string& name);
    const std::string& GetSkinName() const { return m_Skin; }
    // The sprite shown by a slot under the skin (the default skin fills gaps); empty for none.
    std::string GetAttachmentSprite(int slot) const;
    // Poses with a named animation at a time, not looping; false for an unknown name.
    bool PoseWithAnimation(const std::string& name, float time);
    // Places every bone in the world from its parent.
    void UpdateWorldTransform();
    // Moves the running time on.
    void Update(float seconds) { m_Time += seconds; }
    float GetTime() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // The bones, in the order of the data.
    std::vector<Bone>& Bones() { return m_Bones; }
    const std::vector<Bone>& Bones() const { return m_Bones; }
    // The slots, in draw order.
    std::vector<Slot>& Slots() { return m_Slots; }
    const std::vector<Slot>& Slots() const { return m_Slots; }
    // The bone or slot of a name; null when there is none.
    const Bone* FindBone(const std::string& name) const;
    const Slot* FindSlot(const std::string& name) const;

private:
    Ref<SkeletonData> m_Data;
    std::vector<Bone> m_Bones;
    std::vector<Slot> m_Slots;
    std::string m_Skin;
    Color m_Color = Color::White();
    float m_Time = 0.0f;
};

}  // namespace Engine
