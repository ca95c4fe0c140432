#pragma once

#include <limits>
#include <span>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Ray casts against the enabled box colliders.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = -1;

    // Fills the caller's buffer with the nearest hits, nearest first, on layers in the mask and
    // within maxDistance; returns how many were written. Allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                               int layerMask = kAllLayers);
};

}  // namespace Engine
