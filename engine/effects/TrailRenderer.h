#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A trail behind a moving object: world points kept for a time, each with a width and a colour
// blended from the head (new) to the tail (old). Points are added after the frame's late updates
// of this object once it has moved the minimum distance. Drawn as a band of quads, in the
// renderer's sorting slot, tinted by its colour.
class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vector3 position;
        float birthTime = 0.0f;
    };

    struct Settings {
        // Seconds a point is kept.
        float time = 1.0f;
        float startWidth = 1.0f;
        float endWidth = 0.0f;
        Color startColor = Color::White();
        Color endColor = {1.0f, 1.0f, 1.0f, 0.0f};
        float minVertexDistance = 0.1f;
        bool emitting = true;
    };

    Settings& GetSettings() { return m_Settings; }
    const Settings& GetSettings() const { return m_Settings; }

    // Removes every point.
    void Clear() { m_Points.clear(); }
    std::size_t GetPositionCount() const { return m_Points.size(); }
    Vector3 GetPosition(std::size_t index) const { return m_Points[index].position; }
    const std::vector<Point>& GetPoints() const { return m_Points; }
    // Width and colour at a point: 0 at the head, 1 at the end of its time.
    float GetWidthAt(std::size_t index) const;
    Color GetColorAt(std::size_t index) const;
    // Drops old points and adds the object's position at the given time; LateUpdate calls it.
    void Sample(float now);

    // Draws the band through the points.
    void Draw(RenderContext& context) override;

protected:
    void LateUpdate() override;

private:
    float AgeShare(std::size_t index) const;

    Settings m_Settings;
    std::vector<Point> m_Points;
    float m_Now = 0.0f;
};

}  // namespace Engine
