/*
 * Moves a value along a polyline or Catmull-Rom curve. Startup reads the current value as the
 * first path point, and Measure then gives each segment its share of the progress, by length or
 * equally. On each step Apply turns loop time into eased progress, PointAt finds the segment
 * holding it, and SegmentPoint computes the position that goes to the setter.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<PathTween> PathTween::Make(Getter getter, Setter setter, std::vector<Vector3> points,
                                           float duration, Options options) {
    std::shared_ptr<PathTween> tween(
        new PathTween(std::move(getter), std::move(setter), std::move(points), options));
    tween->SetDuration(std::max(0.0f, duration));
    return tween;
}

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, Options options)
    : m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_Points(std::move(points)),
      m_Options(options) {
    // At least one sample, so Measure does not divide by zero.
    m_Options.resolution = std::max(1, m_Options.resolution);
}

void PathTween::Startup() {
    const Vector3 start = m_Getter ? m_Getter() : Vector3::Zero();
    m_Path.clear();
    m_Path.push_back(start);
    for (const Vector3& point : m_Points) {
        // Relative points are offsets from the start, not from the previous point: from x = 1,
        // offsets 2 and 3 give 3 and 4.
        m_Path.push_back(m_Options.relative ? start + point : point);
    }
    Measure();
}

void PathTween::Measure() {
    // Startup has put the start in the path, so the subtraction cannot wrap. Without further
    // points there are no segments, and PointAt stays at the start.
    const std::size_t segments = m_Path.size() - 1;
    std::vector<float> lengths(segments, 0.0f);
    float total = 0.0f;
    for (std::size_t s = 0; s < segments; ++s) {
        if (m_Options.equalSegmentTime) {
            lengths[s] = 1.0f;
        } else {
            Vector3 previous = SegmentPoint(s, 0.0f);
            for (int i = 1; i <= m_Options.resolution; ++i) {
                Vector3 next =
                    SegmentPoint(s, static_cast<float>(i) / static_cast<float>(m_Options.resolution));
                lengths[s] += Vector3::Distance(previous, next);
                previous = next;
            }
        }
        total += lengths[s];
    }
    m_SegmentEnds.assign(segments, 1.0f);
    float sum = 0.0f;
    for (std::size_t s = 0; s < segments; ++s) {
        sum += lengths[s];
        // Lengths 1 and 3 give the ends 0.25 and 1. If all points coincide, equal shares avoid a
        // division by zero.
        m_SegmentEnds[s] =
            total > 0.0f ? sum / total : static_cast<float>(s + 1) / static_cast<float>(segments);
    }
}

Vector3 PathTween::SegmentPoint(std::size_t segment, float t) const {
    const Vector3& p1 = m_Path[segment];
    const Vector3& p2 = m_Path[segment + 1];
    if (m_Options.type == PathType::Linear) {
        return Vector3::LerpUnclamped(p1, p2, t);
    }
    // The outer segments lack a neighbour, so their own end point stands in for it. The curve
    // still passes through p1 at t = 0 and p2 at t = 1.
    const Vector3& p0 = segment == 0 ? p1 : m_Path[segment - 1];
    const Vector3& p3 = segment + 2 < m_Path.size() ? m_Path[segment + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 PathTween::PointAt(float progress) const {
    if (m_Path.empty()) {
        return Vector3::Zero();
    }
    if (m_SegmentEnds.empty()) {
        return m_Path.front();
    }
    // An ease that overshoots is held at the ends of the path.
    progress = std::clamp(progress, 0.0f, 1.0f);
    // With ends 0.25 and 1, progress 0.625 falls in segment 1 at t = (0.625 - 0.25) / 0.75 = 0.5.
    auto at = std::lower_bound(m_SegmentEnds.begin(), m_SegmentEnds.end(), progress);
    const std::size_t segment = std::min<std::size_t>(at - m_SegmentEnds.begin(), m_SegmentEnds.size() - 1);
    const float begin = segment == 0 ? 0.0f : m_SegmentEnds[segment - 1];
    const float span = m_SegmentEnds[segment] - begin;
    const float t = span > 0.0f ? (progress - begin) / span : 1.0f;
    return SegmentPoint(segment, t);
}

void PathTween::Apply(float loopTime, int loopIndex) {
    const Vector3 point = PointAt(EaseProgress(LoopProgress(loopTime, loopIndex)));
    if (m_Setter) {
        m_Setter(point);
    }
}

}  // namespace Engine
