/*
 * Holds a skeleton's pose and turns local bone values into world placement. Bones and slots match
 * the data's lists by index, so both sides must keep the same order and length. After local values
 * are written, by the setup pose or an animation, UpdateWorldTransform must run before world
 * values are read. Attachment names become sprites only when asked for, through the current skin.
 * Without data, posing does nothing and lookups find nothing.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Skeleton::Skeleton(SkeletonData* data) : m_Data(data) {
    if (data != nullptr) {
        m_Bones.resize(data->GetBones().size());
        m_Slots.resize(data->GetSlots().size());
        m_Skin = data->GetSkins().empty() ? std::string() : data->GetSkins().front().name;
    }
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    const SkeletonData* data = m_Data.Get();
    if (data == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        const SkeletonData::BoneData& setup = data->GetBones()[i];
        Bone& bone = m_Bones[i];
        bone = Bone();
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
    UpdateWorldTransform();
}

void Skeleton::SetSlotsToSetupPose() {
    const SkeletonData* data = m_Data.Get();
    if (data == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i] = Slot{data->GetSlots()[i].color, data->GetSlots()[i].attachment};
    }
}

bool Skeleton::SetSkin(const std::string& name) {
    const SkeletonData* data = m_Data.Get();
    if (data == nullptr || data->FindSkin(name) == nullptr) {
        return false;
    }
    // The slots keep their attachment names, so the new skin shows at the next GetAttachmentSprite
    // call.
    m_Skin = name;
    return true;
}

std::string Skeleton::GetAttachmentSprite(int slot) const {
    const SkeletonData* data = m_Data.Get();
    if (data == nullptr || slot < 0 || slot >= static_cast<int>(m_Slots.size()) ||
        !m_Slots[static_cast<std::size_t>(slot)].attachment) {
        return {};
    }
    const std::string& slotName = data->GetSlots()[static_cast<std::size_t>(slot)].name;
    const std::string& attachment = *m_Slots[static_cast<std::size_t>(slot)].attachment;
    // The current skin is asked first; if it lacks the slot or the attachment, the default skin's
    // sprite is used.
    for (const char* skinName : {m_Skin.c_str(), "default"}) {
        const SkeletonData::Skin* skin = data->FindSkin(skinName);
        if (skin == nullptr) {
            continue;
        }
        auto slotEntry = skin->attachments.find(slotName);
        if (slotEntry != skin->attachments.end()) {
            auto sprite = slotEntry->second.find(attachment);
            if (sprite != slotEntry->second.end()) {
                return sprite->second;
            }
        }
    }
    return {};
}

bool Skeleton::PoseWithAnimation(const std::string& name, float time) {
    const SkeletonData* data = m_Data.Get();
    const SkeletonAnimation* animation = data != nullptr ? data->FindAnimation(name) : nullptr;
    if (animation == nullptr) {
        return false;
    }
    // Values this animation has no keys for stay as they were, since nothing is reset to the setup
    // pose first. Apply writes local values only, hence the world update after it.
    animation->Apply(*this, time, false);
    UpdateWorldTransform();
    return true;
}

void Skeleton::UpdateWorldTransform() {
    const SkeletonData* data = m_Data.Get();
    if (data == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        Bone& bone = m_Bones[i];
        const float radians = bone.rotation * Mathf::kDeg2Rad;
        // The pair la, lc is the bone's x axis and lb, ld its y axis, each rotated and then
        // stretched by its own scale.
        const float la = std::cos(radians) * bone.scaleX;
        const float lb = -std::sin(radians) * bone.scaleY;
        const float lc = std::sin(radians) * bone.scaleX;
        const float ld = std::cos(radians) * bone.scaleY;
        const int parentIndex = data->GetBones()[i].parent;
        if (parentIndex < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.world = {bone.x, bone.y};
            continue;
        }
        // Parents come before their children in the data.
        const Bone& parent = m_Bones[static_cast<std::size_t>(parentIndex)];
        // A root at (10, 0) turned by 90 degrees has a = 0, b = -1, c = 1 and d = 0, so a child at
        // local (5, 0) lands at (10, 5).
        bone.world = {parent.a * bone.x + parent.b * bone.y + parent.world.x,
                      parent.c * bone.x + parent.d * bone.y + parent.world.y};
        // This is the parent's matrix times the local one, in that order: the parent's scale acts
        // after the child's rotation, so an uneven scale can skew the child.
        bone.a = parent.a * la + parent.b * lc;
        bone.b = parent.a * lb + parent.b * ld;
        bone.c = parent.c * la + parent.d * lc;
        bone.d = parent.c * lb + parent.d * ld;
    }
}

const Skeleton::Bone* Skeleton::FindBone(const std::string& name) const {
    const SkeletonData* data = m_Data.Get();
    const int index = data != nullptr ? data->FindBone(name) : -1;
    // The pointer leads into the skeleton's own vector, so it shows later poses and must not
    // outlive the skeleton.
    return index >= 0 ? &m_Bones[static_cast<std::size_t>(index)] : nullptr;
}

const Skeleton::Slot* Skeleton::FindSlot(const std::string& name) const {
    const SkeletonData* data = m_Data.Get();
    const int index = data != nullptr ? data->FindSlot(name) : -1;
    return index >= 0 ? &m_Slots[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Engine
