#pragma once

#include "engine/math/Vector2.h"

namespace KavoFramWork {

// Shared layout sizes of several screens, in units of the 1080 x 1920 design canvas.
class UIConst {
public:
    static constexpr float navigateHeight = 240.0f;
    static constexpr float topFixedHeight = 120.0f;
    static constexpr Engine::Vector2 orgin_itemSize_normal{475.0f, 475.0f};
    static constexpr float gameview_topPanelHeight = 180.0f;
    static constexpr float gameview_bottomPanelHeight = 240.0f;
    static constexpr float dragItemWidth = 180.0f;
    static constexpr float dragItemSpace = 30.0f;
    static constexpr float tipViewWidth = 760.0f;
};

}  // namespace KavoFramWork
