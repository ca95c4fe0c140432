#pragma once

#include "engine/effects/TrailRenderer.h"
#include "framework/ui/RenderOrderPart.h"

namespace KavoFramWork {

// The render-order part of a trail.
class UITrailRenderOrder final : public RenderOrderPart<Engine::TrailRenderer> {};

}  // namespace KavoFramWork
