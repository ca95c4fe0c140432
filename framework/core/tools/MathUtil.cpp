/*
 * Answers small plane geometry questions on plain values: float equality, angles, overlap,
 * crossing and rotation. The functions keep no state and do not call one another; the sign of a
 * cross product tells the side or turn in both the signed angle and the segment test.
 */
#include "framework/core/tools/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace KavoFramWork {

using Engine::Vector2;
using Engine::Vector3;

bool MathUtil::FloatAlmostEqual(float a, float b) {
    // The tolerance grows with the larger value: 1000 and 1000.0005 are equal within 0.001. Next
    // to zero only the tiny second term is left, so 0 equals 0.
    float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                               8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float MathUtil::VectorAngle(Vector2 from, Vector2 to) {
    float d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (d < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos gives no number, hence the clamp. From
    // (1, 0) to (0, 1) the cross product is 1, so the result is -90.
    float angle = std::acos(std::clamp(Vector2::Dot(from, to) / d, -1.0f, 1.0f)) * 57.29578f;
    return from.x * to.y - from.y * to.x > 0.0f ? -angle : angle;
}

float MathUtil::GetAngleByVector(Vector2 a, Vector2 b) {
    double cosine =
        static_cast<double>(Vector2::Dot(a, b)) / (static_cast<double>(a.Magnitude()) * b.Magnitude());
    return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

bool MathUtil::CircleCollisionRect_2D(Vector2 circlePos, float radius, Engine::Rect rect) {
    float halfWidth = rect.width / 2.0f;
    float halfHeight = rect.height / 2.0f;
    float dx = std::fabs(circlePos.x - (rect.x + halfWidth));
    float dy = std::fabs(circlePos.y - (rect.y + halfHeight));
    if (dx > halfWidth + radius || dy > halfHeight + radius) {
        return false;
    }
    // Past the box test, a centre level with a side overlaps; otherwise the corner decides. For a
    // 4 by 2 rectangle, radius 1 and offsets 2.8 and 1.8, the corner is 0.8 away on both axes, and
    // 1.28 > 1 means no overlap.
    if (dx <= halfWidth || dy <= halfHeight) {
        return true;
    }
    float cx = dx - halfWidth;
    float cy = dy - halfHeight;
    return cx * cx + cy * cy <= radius * radius;
}

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

bool MathUtil::LineIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Parallel segments never cross here, even when they lie on one line and overlap; a segment of
    // zero length ends here too.
    if (Cross(b - a, d - c) == 0.0f) {
        return false;
    }
    // Opposite signs put c and d on different sides of line ab. An end point on the line makes the
    // product 0, which the strict comparison rejects.
    bool abSplitsCd = Cross(b - a, c - a) * Cross(b - a, d - a) < 0.0f;
    bool cdSplitsAb = Cross(d - c, a - c) * Cross(d - c, b - c) < 0.0f;
    return abSplitsCd && cdSplitsAb;
}

Vector3 MathUtil::Rotation(Vector3 point1, Vector3 point2, float angle) {
    double dx = static_cast<double>(point1.x) - point2.x;
    double dy = static_cast<double>(point1.y) - point2.y;
    double radians = angle * std::numbers::pi / 180.0;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    // With angle 90 the point (1, 0) about the origin goes to (0, -1).
    return {static_cast<float>(cosine * dx + sine * dy + point2.x),
            static_cast<float>(cosine * dy - sine * dx + point2.y), 0.0f};
}

}  // namespace KavoFramWork
