/*
 * Holds a point as three floats that can be written to JSON, and converts to and from the engine's
 * vector.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/persistence/JsonRecord.h"

namespace KestinGame::Pelko {

// A saved 3-D point.
struct SVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SVector3() = default;
    SVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so an engine vector becomes a saved point only where the code asks for it.
    explicit SVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    Engine::Vector3 ToVec3() const { return {x, y, z}; }

    KAVO_JSON_RECORD(SVector3, x, y, z)
};

}  // namespace KestinGame::Pelko
