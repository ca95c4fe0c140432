#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

// Where a ray met a collider.
struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0.0f;
};

}  // namespace Engine
