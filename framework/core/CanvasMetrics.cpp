/*
 * Converts the platform's integer screen size to floats on each call; canvas and design sizes both
 * return that value, so they are equal.
 */
#include "framework/core/CanvasMetrics.h"

#include "engine/core/Runtime.h"

namespace KavoFramWork {

Engine::Vector2 CanvasMetrics::GetScreenSize() {
    Engine::Vector2Int size = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

Engine::Vector2 CanvasMetrics::GetCanvasActiveSize() {
    return GetScreenSize();
}

Engine::Vector2 CanvasMetrics::GetCanvasDesignResolution() {
    return GetScreenSize();
}

}  // namespace KavoFramWork
