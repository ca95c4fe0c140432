#pragma once

#include <optional>
#include "engine/math/Bounds.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A box in its object's space (centre and size, scaled and turned with the transform) that
// raycasts hit while it is enabled on an active object. Its layer is its object's.
class BoxCollider final : public Behaviour {
public:
    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    Vector3 GetSize() const { return m_Size; }
    void SetSize(Vector3 size) { m_Size = size; }

    // A trigger reports overlaps (ITriggerHandler) instead of taking part in picking alone.
    bool GetIsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger) { m_IsTrigger = trigger; }
    // The world box that holds the collider.
    Bounds GetWorldBounds() const;

    // The distance along the ray to where it enters the box, if it hits within maxDistance.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 m_Center;
    Vector3 m_Size = Vector3::One();
    bool m_IsTrigger = false;
};

}  // namespace Engine
