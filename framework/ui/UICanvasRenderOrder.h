#pragma once

#include "engine/ui/Canvas.h"
#include "framework/ui/RenderOrderPart.h"

namespace KavoFramWork {

// The render-order part of a nested canvas.
class UICanvasRenderOrder final : public RenderOrderPart<Engine::Canvas> {
public:
    // Overwrites the original value.
    void ChangeOriginalValue(int value) { _originalValue = value; }
};

}  // namespace KavoFramWork
