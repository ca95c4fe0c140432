#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the object's mesh filter with its material.
class MeshRenderer final : public Renderer {
public:
    void Draw(RenderContext& context) override;
    // The world box around the mesh's vertices; an empty box at the object without a mesh.
    Bounds GetBounds() const;
};

}  // namespace Engine
