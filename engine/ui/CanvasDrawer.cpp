#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

Color32 Fade(Color32 color, float alpha) {
    if (alpha >= 1.0f) {
        return color;
    }
    auto a = static_cast<int>(std::lround(static_cast<float>(color.a) * alpha));
    color.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return color;
}

}  // namespace

void CanvasDrawer::Draw(Canvas& canvas) {
    CanvasWalker::Walk(
        canvas,
        [this](Graphic& graphic, const CanvasWalkState& state) {
            if (!state.hidden && state.alpha > 0.0f) {
                m_Context.SetClip(state.clip);
                m_Context.SetStencil(state.maskDepth);
                DrawGraphic(graphic, state.alpha);
            }
        },
        [this](Graphic& graphic, const CanvasWalkState& inside, bool entering) {
            WriteMask(graphic, inside, entering);
        });
    m_Context.SetClip(std::nullopt);
    m_Context.SetStencil(0);
}

void CanvasDrawer::WriteMask(Graphic& graphic, const CanvasWalkState& inside, bool entering) {
    m_Context.SetClip(inside.clip);
    m_Context.SetStencil(inside.maskDepth, entering ? StencilWrite::Increment : StencilWrite::Decrement);
    DrawGraphic(graphic, 1.0f);
}

void CanvasDrawer::DrawGraphic(Graphic& graphic, float alpha) {
    const VertexHelper& mesh = graphic.GetMesh();
    const std::vector<UIVertex>& source = mesh.GetVertices();
    const std::vector<int>& indices = mesh.GetIndices();
    if (indices.empty()) {
        return;
    }
    Matrix4x4 toTarget =
        m_Context.GetCamera().GetWorldToTargetMatrix() * graphic.GetTransform()->GetLocalToWorldMatrix();
    m_Vertices.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const UIVertex& v = source[i];
        Vector3 p = toTarget.MultiplyPoint3x4(v.position);
        m_Vertices[i] = BackendVertex{p.x, p.y, v.uv0.x, v.uv0.y, v.uv1.x, v.uv1.y, Fade(v.color, alpha)};
    }
    m_Indices.assign(indices.begin(), indices.end());
    m_Context.DrawTriangles(graphic.GetMainTexture(), graphic.GetMaterial(), m_Vertices, m_Indices);
}

}  // namespace Engine
