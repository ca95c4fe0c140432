/*
 * Waits one frame after the start and then derives the rectangle's height from its width.
 */
#include "framework/ui/UIFullSizeWithAnchor.h"

#include "engine/routine/YieldInstruction.h"

namespace KavoFramWork {

void UIFullSizeWithAnchor::Start() {
    StartRoutine(ResizeNextFrame());
}

Engine::Routine UIFullSizeWithAnchor::ResizeNextFrame() {
    // Until this has run, ResetUISize finds no rectangle and returns.
    rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    co_await Engine::NextFrame{};
    ResetUISize();
}

void UIFullSizeWithAnchor::ResetUISize() {
    Engine::RectTransform* rect = rectTransform.Get();
    // A base without width has no aspect to keep.
    if (rect == nullptr || resizeBase != ResizeBase::Horizontal || sizeBase.x == 0.0f) {
        return;
    }
    Engine::Vector2 size = rect->GetSizeDelta();
    // With a base of 1920 by 1080 and a width of 960, the height becomes 960 * 1080 / 1920 = 540.
    size.y = rect->GetRect().width * sizeBase.y / sizeBase.x;
    rect->SetSizeDelta(size);
}

}  // namespace KavoFramWork
