#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/devtools/ParamInfo.h"

namespace KavoFramWork {

// One ring mark of a mark drawer: a ring of a radius in world units and a width in screen pixels,
// kept as one inner and one outer point per segment.
class CircleInfo {
public:
    static constexpr int kDefaultSegments = 36;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector3 pos;
    float radius = 0.0f;
    // Kept for subclasses; drawing does not use it.
    float baseRadius = 0.0f;
    Engine::Color color;
    float widthInScreen = 0.0f;
    int angleSegmentCount = kDefaultSegments;
    std::optional<ParamInfo> param;
    std::vector<Engine::Vector3> vertices_inner;
    std::vector<Engine::Vector3> vertices_outter;

    // Recomputes the points (at z = -1), with the width in world units first when asked or when
    // it was not computed yet; at least 3 segments are used.
    void CalcVertices(bool recalcWidth);
    float WidthInWorld() const { return m_WidthInWorld; }

private:
    float m_WidthInWorld = -1.0f;
};

}  // namespace KavoFramWork
