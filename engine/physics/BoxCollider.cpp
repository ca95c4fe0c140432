/*
 * Tests rays against a turned and scaled box by moving the ray into the box's space, and gives the
 * box's world bounds. Enabling and disabling the component adds it to and removes it from the
 * PhysicsWorld.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    // In the box's own space the ray keeps its parameter, so entry distances stay world distances.
    Matrix4x4 toLocal = GetTransform()->GetWorldToLocalMatrix();
    Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin) - m_Center;
    Vector3 direction = toLocal.MultiplyVector(ray.direction);
    std::array<float, 3> from{origin.x, origin.y, origin.z};
    std::array<float, 3> along{direction.x, direction.y, direction.z};
    std::array<float, 3> half{std::fabs(m_Size.x) * 0.5f, std::fabs(m_Size.y) * 0.5f,
                              std::fabs(m_Size.z) * 0.5f};
    float enter = 0.0f;
    float leave = maxDistance;
    // Each axis narrows the stretch of ray inside the box. With half 1, origin -5 and direction 1,
    // t0 is 4 and t1 is 6. A ray starting inside keeps enter at 0.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by almost zero; it misses unless it already
        // lies between them.
        if (std::fabs(along[axis]) < 1e-12f) {
            if (from[axis] < -half[axis] || from[axis] > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (-half[axis] - from[axis]) / along[axis];
        float t1 = (half[axis] - from[axis]) / along[axis];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

Bounds BoxCollider::GetWorldBounds() const {
    Matrix4x4 toWorld = GetTransform()->GetLocalToWorldMatrix();
    Vector3 half = m_Size * 0.5f;
    // Starts at a real corner, so the world origin is not drawn in.
    Bounds bounds(toWorld.MultiplyPoint3x4(m_Center - half), Vector3{});
    // The bits of corner pick the signs: 5 gives +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 offset{(corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                       (corner & 4) != 0 ? half.z : -half.z};
        bounds.Encapsulate(toWorld.MultiplyPoint3x4(m_Center + offset));
    }
    return bounds;
}

void BoxCollider::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void BoxCollider::OnDisable() {
    PhysicsWorld::Get().Remove(this);
}

}  // namespace Engine
