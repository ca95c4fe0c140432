/*
 * Reaches the scene object's SkeletonRenderer, adding one when absent, so that it exists from
 * Awake on.
 */
#include "engine/skeleton/SceneSkeleton.h"

#include "engine/core/SceneObject.h"

namespace Engine {

SkeletonRenderer* SceneSkeleton::GetRenderer() {
    return GetSceneObject()->GetOrAddComponent<SkeletonRenderer>();
}

int SceneSkeleton::GetSortingOrder() {
    return GetRenderer()->GetSortingOrder();
}

void SceneSkeleton::Awake() {
    GetRenderer();
}

}  // namespace Engine
