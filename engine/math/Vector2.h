/*
 * Small value types for 2-D positions, offsets and sizes, with arithmetic that works on each
 * component. The compound operators go through the plain ones, so both give the same results.
 */
#pragma once

#include <cmath>

namespace Engine {

// A 2-D vector of floats.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; enough for comparing lengths, provided the limit is squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float length = Magnitude();
        // Vectors of length 1e-5 or less become zero, which avoids dividing by zero. Callers must
        // therefore expect a result that is not of unit length.
        return length > 1e-5f ? Vector2(x / length, y / length) : Zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

// Lets the factor stand on the left as well, which a member operator cannot do.
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

inline Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    // Keeps the result between the ends: from (0, 0) to (10, 20), t = 0.25 gives (2.5, 5) and t =
    // 1.5 gives (10, 20).
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}

// A 2-D vector of ints.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Engine
