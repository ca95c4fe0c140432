#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/ui/RenderOrderPart.h"

namespace KavoFramWork {

// The render-order part of a mesh.
class UIModelRenderOrder final : public RenderOrderPart<Engine::MeshRenderer> {};

}  // namespace KavoFramWork
