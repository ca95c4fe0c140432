#pragma once

#include "engine/effects/ParticleSystemRenderer.h"
#include "framework/ui/RenderOrderPart.h"

namespace KavoFramWork {

// The render-order part of a particle effect.
class UIEffectRenderOrder final : public RenderOrderPart<Engine::ParticleSystemRenderer> {};

}  // namespace KavoFramWork
