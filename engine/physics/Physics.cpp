#include "engine/physics/Physics.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

bool InMask(const BoxCollider& collider, int layerMask) {
    int layer = collider.GetSceneObject()->GetLayer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

}  // namespace

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask) {
    int count = 0;
    auto capacity = static_cast<int>(hits.size());
    for (BoxCollider* collider : PhysicsWorld::Get().GetColliders()) {
        if (capacity == 0 || !collider->IsActiveAndEnabled() || !InMask(*collider, layerMask)) {
            continue;
        }
        std::optional<float> distance = collider->Intersect(ray, maxDistance);
        if (!distance || (count == capacity && *distance >= hits[count - 1].distance)) {
            continue;
        }
        // Insert in distance order; when full the farthest falls out.
        int place = count < capacity ? count++ : capacity - 1;
        while (place > 0 && hits[place - 1].distance > *distance) {
            hits[place] = std::move(hits[place - 1]);
            --place;
        }
        hits[place] = RaycastHit{Ref<BoxCollider>(collider), ray.GetPoint(*distance), *distance};
    }
    return count;
}

}  // namespace Engine
