/*
 * Turns the walk over a canvas's tree into triangle draws on the render context. Draw sets the
 * clip and stencil from the walk state for each graphic, then DrawGraphic moves its mesh into
 * target space and submits it. Image masks are drawn once before their children and once after, to
 * raise and then lower the stencil. MakeMeshes takes the same walk under the same conditions, so
 * it asks for the meshes that Draw will use.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

Color32 Fade(Color32 color, float alpha) {
    if (alpha >= 1.0f) {
        return color;
    }
    auto a = static_cast<int>(std::lround(static_cast<float>(color.a) * alpha));
    // The clamp comes before the cast because a negative value would wrap in a byte. A color alpha
    // of 255 faded by 0.5 gives 127.5, which rounds to 128.
    color.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return color;
}

// The second coordinates that give an effect the point's place in the rect, (0, 0) at its
// bottom-left: the backend turns second coordinates upside down as it does texture coordinates.
Vector2 RectCoordinates(const Rect& rect, Vector3 local) {
    // A rect without width or height gives 0 on that axis instead of dividing by zero. With x -50
    // and width 100, a local x of 0 gives 0.5.
    float x = rect.width != 0 ? (local.x - rect.x) / rect.width : 0.0f;
    float y = rect.height != 0 ? (local.y - rect.y) / rect.height : 0.0f;
    return {x, 1.0f - y};
}

}  // namespace

void CanvasDrawer::MakeMeshes(Canvas& canvas) {
    CanvasWalker::Walk(
        canvas,
        [](Graphic& graphic, const CanvasWalkState& state) {
            // Must stay the same test as in Draw. The mask visitor has no test, since WriteMask
            // draws a mask's graphic even when it is hidden or faded out.
            if (!state.hidden && state.alpha > 0.0f) {
                graphic.GetMesh();
            }
        },
        [](Graphic& graphic, const CanvasWalkState&, bool) { graphic.GetMesh(); });
}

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
    // Later users of the context would otherwise inherit the last graphic's clip and stencil.
    m_Context.SetClip(std::nullopt);
    m_Context.SetStencil(0);
}

void CanvasDrawer::WriteMask(Graphic& graphic, const CanvasWalkState& inside, bool entering) {
    m_Context.SetClip(inside.clip);
    // The depth already counts this mask, and both passes get the same one, so the second undoes
    // the first.
    m_Context.SetStencil(inside.maskDepth, entering ? StencilWrite::Increment : StencilWrite::Decrement);
    // Group alpha is left out, so a fading group does not thin the mask.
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
    const Material* material = graphic.GetMaterial();
    bool rectCoordinates = material != nullptr && material->GetShader().GetDesc().rectCoordinates;
    Rect rect = graphic.GetRectTransform().GetRect();
    m_Vertices.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const UIVertex& v = source[i];
        // Only the submitted position is transformed; the rect coordinates need the local one.
        Vector3 p = toTarget.MultiplyPoint3x4(v.position);
        Vector2 second = rectCoordinates ? RectCoordinates(rect, v.position) : v.uv1;
        m_Vertices[i] = BackendVertex{p.x, p.y, v.uv0.x, v.uv0.y, second.x, second.y, Fade(v.color, alpha)};
    }
    m_Indices.assign(indices.begin(), indices.end());
    m_Context.DrawTriangles(graphic.GetMainTexture(), graphic.GetMaterial(), m_Vertices, m_Indices);
}

}  // namespace Engine
