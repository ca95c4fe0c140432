#pragma once

#include <algorithm>

#include "engine/math/Vector3.h"

namespace Engine {

// An axis-aligned box: a centre and the half size along each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // A box of the centre and the full size.
    constexpr Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}

    // The full size along each axis.
    constexpr Vector3 GetSize() const { return extents * 2.0f; }
    // The corner with the smallest coordinates.
    constexpr Vector3 GetMin() const { return center - extents; }
    // The corner with the largest coordinates.
    constexpr Vector3 GetMax() const { return center + extents; }
    // Sets the box from its two corners.
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        center = (min + max) * 0.5f;
        extents = (max - min) * 0.5f;
    }
    // Grows the box to hold the point.
    constexpr void Encapsulate(Vector3 point) {
        Vector3 min = GetMin();
        Vector3 max = GetMax();
        SetMinMax({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                  {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)});
    }
    // Grows the box to hold the other box.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.GetMin());
        Encapsulate(other.GetMax());
    }
    // True when the point lies inside or on the box.
    constexpr bool Contains(Vector3 point) const {
        Vector3 min = GetMin();
        Vector3 max = GetMax();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
