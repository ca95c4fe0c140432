/*
 * Turns a ring's centre, radius and pixel width into matching lists of inner and outer points.
 */
#include "framework/devtools/CircleInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "framework/core/tools/GameUtil.h"

namespace KavoFramWork {

void CircleInfo::CalcVertices(bool recalcWidth) {
    vertices_inner.clear();
    vertices_outter.clear();
    // The world width is cached between calls; its initial -1 forces the first conversion.
    if (recalcWidth || m_WidthInWorld <= 0.0f) {
        m_WidthInWorld =
            GameUtil::ScreenSizeToWorldSize(widthInScreen, _camera.Get(), Engine::Vector3{0, 0, -1});
    }
    const float half = m_WidthInWorld / 2.0f;
    const int segments = std::max(3, angleSegmentCount);
    const float step = 360.0f / static_cast<float>(segments);
    // 36 segments give 0, 10, ... 350 degrees; the start point is not repeated, so whoever draws
    // the ring must join the last pair to the first.
    for (int i = 0; i < segments; ++i) {  // the angles 0, step, 2 step, ... below 360
        float angle = static_cast<float>(i) * step;
        float c = std::cos(angle * Engine::Mathf::kDeg2Rad);
        float s = std::sin(angle * Engine::Mathf::kDeg2Rad);
        // Half the width goes to either side: radius 5 and width 0.4 give 4.8 and 5.2.
        vertices_inner.push_back({pos.x + (radius - half) * c, pos.y + (radius - half) * s, -1.0f});
        vertices_outter.push_back({pos.x + (radius + half) * c, pos.y + (radius + half) * s, -1.0f});
    }
}

}  // namespace KavoFramWork
