#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

// How a path joins its points.
enum class PathType { Linear, CatmullRom };

// A tween of a 3-D value along a path that starts where the value stands and runs through the
// points. By default it moves at constant speed along the path's length.
class PathTween final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    struct Options {
        PathType type = PathType::Linear;
        // Samples per segment used to measure a curved path.
        int resolution = 10;
        // The points are offsets from the start.
        bool relative = false;
        // Every segment takes the same time instead of a time by its length.
        bool equalSegmentTime = false;
    };

    // Makes a path tween that is not yet running (Tweens starts it).
    static std::shared_ptr<PathTween> Make(Getter getter, Setter setter, std::vector<Vector3> points,
                                           float duration, Options options);

    // The point of the path (start included) at a progress of 0..1 along it.
    Vector3 PointAt(float progress) const;
    const std::vector<Vector3>& GetPathPoints() const { return m_Path; }

protected:
    void Startup() override;
    void Apply(float loopTime, int loopIndex) override;

private:
    PathTween(Getter getter, Setter setter, std::vector<Vector3> points, Options options);
    Vector3 SegmentPoint(std::size_t segment, float t) const;
    void Measure();

    Getter m_Getter;
    Setter m_Setter;
    std::vector<Vector3> m_Points;
    Options m_Options;
    std::vector<Vector3> m_Path;
    // Cumulative share (0..1) of the path at the end of each segment.
    std::vector<float> m_SegmentEnds;
};

}  // namespace Engine
