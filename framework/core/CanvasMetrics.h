#pragma once

#include "engine/math/Vector2.h"

namespace KavoFramWork {

// What the static tools read of the screen and of the UI manager's root canvas.
class CanvasMetrics {
public:
    // The screen size in pixels.
    static Engine::Vector2 GetScreenSize();
    // The root canvas's pixel size over its scale factor; the screen size without a root canvas.
    static Engine::Vector2 GetCanvasActiveSize();
    // The root canvas scaler's reference resolution; the screen size without one.
    static Engine::Vector2 GetCanvasDesignResolution();
};

}  // namespace KavoFramWork
