#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace KavoFramWork {

// What the static tools read of the screen and of the UI manager: its root canvas (with the
// canvas's scaler) and its UI camera. The UI manager registers them once per run; until it has,
// the tools answer their neutral values.
class CanvasMetrics {
public:
    // Records the UI manager's root canvas and UI camera for this run (either may be null).
    static void Register(Engine::Canvas* rootCanvas, Engine::Camera* uiCamera);
    // Whether a UI manager registered in this run.
    static bool HasUIManager();
    // The registered root canvas while it lives, else null.
    static Engine::Canvas* GetRootCanvas();
    // The registered UI camera while it lives, else null.
    static Engine::Camera* GetUICamera();

    // The screen size in pixels.
    static Engine::Vector2 GetScreenSize();
    // The root canvas's pixel size over its scale factor; the screen size without a root canvas.
    static Engine::Vector2 GetCanvasActiveSize();
    // The root canvas scaler's reference resolution; the screen size without one.
    static Engine::Vector2 GetCanvasDesignResolution();
};

}  // namespace KavoFramWork
