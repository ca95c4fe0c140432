#pragma once

#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/IRenderBackend.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class Canvas;
class Graphic;
class Material;
class RenderContext;
class Texture;

// Draws a canvas's graphics through a camera's render context: axis-aligned quads of one colour
// as textured quads (through the material's effect), everything else as triangles, each clipped on
// the CPU to the masks above it.
class CanvasDrawer {
public:
    explicit CanvasDrawer(RenderContext& context);

    // Draws every graphic of the canvas in tree order.
    void Draw(Canvas& canvas);

private:
    struct WorldVertex {
        Vector3 position;
        Color32 color;
        Vector2 uv0;
        Vector2 uv1;
    };

    void DrawGraphic(Graphic& graphic, float alpha, const std::optional<Rect>& clip);
    bool TryQuad(const std::array<WorldVertex, 4>& quad, const Texture* texture, const Material* material,
                 const std::optional<Rect>& clip);
    void DrawPolygon(std::vector<WorldVertex> polygon, const Texture* texture,
                     const std::optional<Rect>& clip);

    RenderContext& m_Context;
    IRenderBackend* m_Backend;
    Matrix4x4 m_TargetToWorld;
    std::vector<BackendVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace Engine
