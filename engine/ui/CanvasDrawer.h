#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/IRenderBackend.h"

namespace Engine {

class Canvas;
class Graphic;
class RenderContext;
struct CanvasWalkState;

// Draws a canvas's graphics through a camera's render context, in tree order: each graphic's mesh
// as triangles with its texture and material, clipped by a scissor to the rect masks above it and
// by the stencil to the opaque pixels of the image masks above it.
class CanvasDrawer {
public:
    explicit CanvasDrawer(RenderContext& context) : m_Context(context) {}

    // Makes the mesh of every graphic that Draw draws, without drawing.
    static void MakeMeshes(Canvas& canvas);
    // Draws every graphic of the canvas.
    void Draw(Canvas& canvas);

private:
    void DrawGraphic(Graphic& graphic, float alpha);
    void WriteMask(Graphic& graphic, const CanvasWalkState& inside, bool entering);

    RenderContext& m_Context;
    std::vector<BackendVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace Engine
