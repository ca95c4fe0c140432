#pragma once

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the object's mesh filter with its material.
class MeshRenderer final : public Renderer {
public:
    void Draw(RenderContext& context) override;
};

}  // namespace Engine
