/*
 * Draws one sprite per visible slot by joining the component's current pose with the slot list of
 * its data. Slots are walked in order, so later ones are drawn after earlier ones. Sprites come
 * from a cache that falls back to the resolver.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonComponent.h"

namespace Engine {

void SkeletonRenderer::SetSpriteResolver(SpriteResolver resolver) {
    m_Resolver = std::move(resolver);
    // Cached sprites came from the previous resolver, so they are dropped and each name is
    // resolved again when next drawn.
    m_Sprites.clear();
}

Sprite* SkeletonRenderer::Resolve(const std::string& name) {
    auto found = m_Sprites.find(name);
    // An entry whose reference no longer holds a sprite counts as a miss and is resolved again.
    if (found != m_Sprites.end() && found->second) {
        return found->second.Get();
    }
    Sprite* sprite = m_Resolver ? m_Resolver(name) : nullptr;
    // Failures are not cached, so a name that gives no sprite now is tried again on the next draw.
    if (sprite != nullptr) {
        m_Sprites[name] = sprite;
    }
    return sprite;
}

void SkeletonRenderer::Draw(RenderContext& context) {
    SkeletonComponent* component = GetComponent<SkeletonComponent>();
    if (component == nullptr || !component->IsValid()) {
        return;
    }
    const Skeleton& skeleton = component->GetSkeleton();
    const SkeletonData& data = *skeleton.GetData();
    const Matrix4x4& objectToWorld = GetTransform()->GetLocalToWorldMatrix();
    for (std::size_t i = 0; i < skeleton.Slots().size(); ++i) {
        const std::string spriteName = skeleton.GetAttachmentSprite(static_cast<int>(i));
        Sprite* sprite = spriteName.empty() ? nullptr : Resolve(spriteName);
        if (sprite == nullptr) {
            continue;
        }
        // Index i means the same slot in the pose and in the data; the data knows which bone
        // carries it.
        const Skeleton::Bone& bone = skeleton.Bones()[static_cast<std::size_t>(data.GetSlots()[i].bone)];
        // The bone's 2x2 part fills the upper left and its position the last column, leaving z
        // untouched. In the product below the bone transform acts first, then the object's.
        Matrix4x4 boneToObject = Matrix4x4::Identity();
        boneToObject(0, 0) = bone.a;
        boneToObject(0, 1) = bone.b;
        boneToObject(1, 0) = bone.c;
        boneToObject(1, 1) = bone.d;
        boneToObject(0, 3) = bone.world.x;
        boneToObject(1, 3) = bone.world.y;
        const Color color = skeleton.GetColor() * skeleton.Slots()[i].color * GetColor();
        context.DrawSprite(*sprite, objectToWorld * boneToObject, color, GetMaterial());
    }
}

}  // namespace Engine
