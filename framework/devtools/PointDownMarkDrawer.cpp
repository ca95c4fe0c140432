/*
 * Polls the mouse each frame and turns button presses into ring marks through the drawing methods
 * of its base class.
 */
#include "framework/devtools/PointDownMarkDrawer.h"

#include "engine/input/Input.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/core/tools/StaticTools_input.h"

namespace KavoFramWork {

namespace {
constexpr float kRingPixels = 100.0f;
constexpr float kRingWorldWidth = 0.03f;
}  // namespace

void PointDownMarkDrawer::Update() {
    Engine::Camera* camera = GetCamera();
    if (camera == nullptr || !StaticTools_input::IsMouseInAppScreen() || StaticTools_input::IsPointerInUI()) {
        return;
    }
    // World length of one screen pixel. At 0.01 the ring gets a radius of 1 world unit, and its
    // width is passed as 3 pixels.
    const float pixel = StaticTool::ScreenLengthToWorldLength(1.0f, camera);
    if (Engine::Input::GetMouseButtonDown(0)) {
        // Drawing may still be off from an earlier secondary press.
        SetDraw(true);
        Engine::Vector3 world = StaticTool::ScreenToWorld(*camera, Engine::Input::GetMousePosition());
        DrawCircle(world, kRingPixels * pixel, 0.0f, color(), kRingWorldWidth / pixel,
                   CircleInfo::kDefaultSegments, std::nullopt);
    } else if (Engine::Input::GetMouseButtonDown(1)) {
        ClearAll();
        SetDraw(false);
    }
}

}  // namespace KavoFramWork
