/*
 * Keeps the UI manager's canvas and camera in a service of the current runtime and derives sizes
 * from them. Register fills the service, and the getters read it through FindRegistration. Without
 * a runtime or registration the getters answer null or false, while the size queries fall back to
 * the screen, which does need a current runtime.
 */
#include "framework/core/tools/CanvasMetrics.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace KavoFramWork {

namespace {

// One run's registration; a service, so that a new run starts without a UI manager.
struct UIManagerRegistration {
    // Kept apart from the references, since a manager may register with both of them null.
    bool registered = false;
    Engine::Ref<Engine::Canvas> rootCanvas;
    Engine::Ref<Engine::Camera> uiCamera;
};

const UIManagerRegistration* FindRegistration() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->FindService<UIManagerRegistration>() : nullptr;
}

}  // namespace

void CanvasMetrics::Register(Engine::Canvas* rootCanvas, Engine::Camera* uiCamera) {
    auto& registration = Engine::Runtime::Current().GetService<UIManagerRegistration>();
    // Registering again overwrites the earlier canvas and camera.
    registration.registered = true;
    registration.rootCanvas = rootCanvas;
    registration.uiCamera = uiCamera;
}

bool CanvasMetrics::HasUIManager() {
    const UIManagerRegistration* registration = FindRegistration();
    return registration != nullptr && registration->registered;
}

Engine::Canvas* CanvasMetrics::GetRootCanvas() {
    const UIManagerRegistration* registration = FindRegistration();
    return registration != nullptr ? registration->rootCanvas.Get() : nullptr;
}

Engine::Camera* CanvasMetrics::GetUICamera() {
    const UIManagerRegistration* registration = FindRegistration();
    return registration != nullptr ? registration->uiCamera.Get() : nullptr;
}

Engine::Vector2 CanvasMetrics::GetScreenSize() {
    Engine::Vector2Int size = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

Engine::Vector2 CanvasMetrics::GetCanvasActiveSize() {
    Engine::Canvas* canvas = GetRootCanvas();
    if (canvas == nullptr) {
        return GetScreenSize();
    }
    float factor = canvas->GetScaleFactor();
    Engine::Vector2 pixels = canvas->GetPixelRect().Size();
    // Dividing turns pixels into canvas units: 1080 x 1920 at factor 1.5 gives 720 x 1280. A
    // factor of 0 or less leaves the pixel size undivided.
    return factor > 0.0f ? pixels / factor : pixels;
}

Engine::Vector2 CanvasMetrics::GetCanvasDesignResolution() {
    Engine::Canvas* canvas = GetRootCanvas();
    // The scaler is looked up on the canvas's own object, so one placed elsewhere is not found.
    auto* scaler =
        canvas != nullptr ? canvas->GetSceneObject()->GetComponent<Engine::CanvasScaler>() : nullptr;
    return scaler != nullptr ? scaler->GetReferenceResolution() : GetScreenSize();
}

}  // namespace KavoFramWork
