#pragma once

namespace Engine {

// A 4-D vector of floats (material parameters, sprite borders).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Vector4 Zero() { return {}; }
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace Engine
