/*
 * Builds transform and projection matrices and applies them to points and directions. Vectors are
 * columns on the right of the matrix, so translation sits in the last column. Inversion and
 * products are handed to glm through the two converters, while the rest works on the elements
 * directly.
 */
#include "engine/math/Matrix4x4.h"

#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    // Both sides store columns one after another, so the 16 floats are copied in order with no
    // transpose.
    return glm::make_mat4(matrix.m.data());
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 result;
    std::memcpy(result.m.data(), glm::value_ptr(matrix), sizeof(float) * 16);
    return result;
}

}  // namespace

Matrix4x4::Matrix4x4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    // Starts as identity, which leaves the bottom row at 0, 0, 0, 1. The quaternion must have unit
    // length, or the rotation part would also scale and skew.
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column of the rotation is multiplied by its own axis scale, so a point is scaled first,
    // then rotated, then moved.
    r(0, 0) = (1 - 2 * (yy + zz)) * scale.x;
    r(1, 0) = (2 * (xy + wz)) * scale.x;
    r(2, 0) = (2 * (xz - wy)) * scale.x;
    r(0, 1) = (2 * (xy - wz)) * scale.y;
    r(1, 1) = (1 - 2 * (xx + zz)) * scale.y;
    r(2, 1) = (2 * (yz + wx)) * scale.y;
    r(0, 2) = (2 * (xz + wy)) * scale.z;
    r(1, 2) = (2 * (yz - wx)) * scale.z;
    r(2, 2) = (1 - 2 * (xx + yy)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Maps the box to -1..1 on each axis: with left 0 and right 1080, x = 540 lands on 0. The view
    // looks down negative z, so z = -zNear gives -1 and z = -zFar gives 1. Opposite sides must
    // differ, or these divide by zero.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Matrix4x4& a = *this;
    float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
    float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
    float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // Affine matrices give w = 1 and skip the division. For w = 0 there is no finite point, and
    // the undivided coordinates are returned.
    if (w != 0.0f && w != 1.0f) {
        return {x / w, y / w, z / w};
    }
    return {x, y, z};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // Ignores the bottom row, so it matches MultiplyPoint only for affine matrices.
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // Leaves out the last column: directions turn and scale but do not move.
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // The right operand acts first: (A * B) applied to a point equals A applied to B's result.
    return FromGlm(ToGlm(*this) * ToGlm(o));
}

}  // namespace Engine
