/*
 * Declares the matrix that carries transforms and projections, stored as 16 floats that the row
 * and column accessors index. A new matrix is the identity, so builders need to set only the
 * elements that differ.
 */
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A column-major 4 x 4 matrix for affine and projective transforms.
class Matrix4x4 {
public:
    Matrix4x4();  // identity

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 Inverse() const;
    Vector3 MultiplyPoint(Vector3 point) const;  // with the projective divide
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    // The first three elements of the last column, which hold the translation.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Row 1, column 3 is m[13]. The indices are not checked and must be 0 to 3.
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;

    std::array<float, 16> m;
};

}  // namespace Engine
