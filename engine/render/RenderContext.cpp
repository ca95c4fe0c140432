/*
 * Turns world-space quads, sprites and meshes into triangles in the camera's target pixels for the
 * backend. A sprite becomes one quad, or up to nine when sliced; DrawQuad projects the corners and
 * drops quads outside the depth range, and DrawTriangles makes the backend call. One DrawState
 * lasts from draw to draw: clip and stencil stay until set again, so they must be set before the
 * draws they should affect, while each draw replaces the texture and material.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must run around
// the outline as TexturedQuad lists them.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// The first pixel whose centre lies at or after the edge.
int PixelEdge(float edge) {
    // Pixel n has its centre at n + 0.5, so 10.5 gives 10 and 10.6 gives 11. With both ends of a
    // clip rounded this way, clips that share an edge neither overlap nor leave a gap.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

// The matrix and clip planes are read once here, so a camera moved later needs a new context. The
// backend and camera are held by reference and must outlive this one.
RenderContext::RenderContext(IRenderBackend& backend, const Camera& camera)
    : m_Backend(backend),
      m_Camera(camera),
      m_WorldToTarget(camera.GetWorldToTargetMatrix()),
      m_Near(camera.GetNearClipPlane()),
      m_Far(camera.GetFarClipPlane()) {}

void RenderContext::SetClip(const std::optional<Rect>& world) {
    m_State.scissor = world.has_value();
    if (!world) {
        return;
    }
    Vector3 a = WorldToTarget({world->XMin(), world->YMin(), 0});
    Vector3 b = WorldToTarget({world->XMax(), world->YMax(), 0});
    // World y runs up and target y down, so min and max put the corners back in order. Clamping
    // the end to the start keeps the size from going negative: -20 to -5 gives x0 = 0, x1 = 0 and
    // width 0, while 10.5 to 20.4 gives 10, 20 and width 10.
    int x0 = std::max(PixelEdge(std::min(a.x, b.x)), 0);
    int y0 = std::max(PixelEdge(std::min(a.y, b.y)), 0);
    int x1 = std::max(PixelEdge(std::max(a.x, b.x)), x0);
    int y1 = std::max(PixelEdge(std::max(a.y, b.y)), y0);
    m_State.scissorRect = PixelRect{x0, y0, x1 - x0, y1 - y0};
}

void RenderContext::SetStencil(int depth, StencilWrite write) {
    m_State.stencilDepth = depth;
    m_State.stencilWrite = write;
}

// Drops a quad only when all its corners lie beyond the same plane; one that crosses a plane is
// drawn whole, since the vertices sent on carry no z.
bool RenderContext::IsClipped(const std::array<Vector3, 4>& targetCorners) const {
    bool allNear =
        std::all_of(targetCorners.begin(), targetCorners.end(), [&](Vector3 p) { return p.z < m_Near; });
    bool allFar =
        std::all_of(targetCorners.begin(), targetCorners.end(), [&](Vector3 p) { return p.z > m_Far; });
    return allNear || allFar;
}

void RenderContext::DrawTriangles(const Texture* texture, const Material* material,
                                  std::span<const BackendVertex> vertices,
                                  std::span<const std::uint32_t> indices) {
    m_State.texture = texture;
    m_State.material = material;
    m_Backend.Draw(m_State, vertices, indices);
}

void RenderContext::DrawQuad(const Texture* texture, const TexturedQuad& quad, const Material* material) {
    if (texture == nullptr && material != nullptr) {
        texture = material->GetMainTexture();
    }
    if (texture == nullptr) {
        return;
    }
    std::array<Vector3, 4> p;
    for (std::size_t i = 0; i < 4; ++i) {
        p[i] = WorldToTarget(quad.corners[i]);
    }
    if (IsClipped(p)) {
        return;
    }
    const Rect& uv = quad.uv;
    const Rect& uv2 = quad.uv2;
    Color32 color = Color32::FromColor(quad.color);
    const std::array<BackendVertex, 4> vertices{
        BackendVertex{p[0].x, p[0].y, uv.XMin(), uv.YMin(), uv2.XMin(), uv2.YMin(), color},
        BackendVertex{p[1].x, p[1].y, uv.XMin(), uv.YMax(), uv2.XMin(), uv2.YMax(), color},
        BackendVertex{p[2].x, p[2].y, uv.XMax(), uv.YMax(), uv2.XMax(), uv2.YMax(), color},
        BackendVertex{p[3].x, p[3].y, uv.XMax(), uv.YMin(), uv2.XMax(), uv2.YMin(), color}};
    DrawTriangles(texture, material, vertices, kQuadIndices);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                               const Material* material, SpriteDrawMode mode, Vector2 size) {
    if (sprite.GetTexture() == nullptr) {
        return;
    }
    if (mode == SpriteDrawMode::Sliced) {
        DrawSliced(sprite, localToWorld, color, material, size);
        return;
    }
    Vector2 extent = sprite.GetWorldSize();
    // Shifts the rectangle so that the pivot lands on the matrix's origin: pivot 0.5 and width 2
    // span -1 to 1.
    float x0 = -sprite.GetPivot().x * extent.x;
    float y0 = -sprite.GetPivot().y * extent.y;
    TexturedQuad quad;
    quad.corners = {localToWorld.MultiplyPoint3x4({x0, y0, 0}),
                    localToWorld.MultiplyPoint3x4({x0, y0 + extent.y, 0}),
                    localToWorld.MultiplyPoint3x4({x0 + extent.x, y0 + extent.y, 0}),
                    localToWorld.MultiplyPoint3x4({x0 + extent.x, y0, 0})};
    quad.uv = sprite.GetUVRect();
    quad.color = color;
    DrawQuad(sprite.GetTexture(), quad, material);
}

void RenderContext::DrawSliced(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                               const Material* material, Vector2 size) {
    // One zero or negative component replaces both with the sprite's own size.
    if (size.x <= 0 || size.y <= 0) {
        size = sprite.GetWorldSize();
    }
    const Texture2D& texture = *sprite.GetTexture();
    Rect rect = sprite.GetRect();
    Vector4 border = sprite.GetBorder();  // left, bottom, right, top in pixels
    float unit = 1.0f / sprite.GetPixelsPerUnit();
    // Borders shrink together when the size is smaller than both of them.
    float shrinkX = std::min(1.0f, size.x / std::max((border.x + border.z) * unit, 1e-6f));
    // Borders of 10 + 10 pixels at 100 pixels per unit need 0.2 units, so a size of 0.1 gives a
    // factor of 0.5. The 1e-6 floor avoids dividing by zero when there are no borders.
    float shrinkY = std::min(1.0f, size.y / std::max((border.y + border.w) * unit, 1e-6f));
    float x0 = -sprite.GetPivot().x * size.x;
    float y0 = -sprite.GetPivot().y * size.y;
    std::array<float, 4> xs{x0, x0 + border.x * unit * shrinkX, x0 + size.x - border.z * unit * shrinkX,
                            x0 + size.x};
    std::array<float, 4> ys{y0, y0 + border.y * unit * shrinkY, y0 + size.y - border.w * unit * shrinkY,
                            y0 + size.y};
    auto width = static_cast<float>(texture.GetWidth());
    auto height = static_cast<float>(texture.GetHeight());
    // The texture cuts don't shrink with the borders, so a squeezed border still shows its whole
    // strip of the texture.
    std::array<float, 4> us{rect.x / width, (rect.x + border.x) / width, (rect.XMax() - border.z) / width,
                            rect.XMax() / width};
    std::array<float, 4> vs{rect.y / height, (rect.y + border.y) / height, (rect.YMax() - border.w) / height,
                            rect.YMax() / height};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Empty cells are skipped, so a sprite without borders ends up as its middle quad
            // alone.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) {
                continue;
            }
            TexturedQuad quad;
            quad.corners = {localToWorld.MultiplyPoint3x4({xs[column], ys[row], 0}),
                            localToWorld.MultiplyPoint3x4({xs[column], ys[row + 1], 0}),
                            localToWorld.MultiplyPoint3x4({xs[column + 1], ys[row + 1], 0}),
                            localToWorld.MultiplyPoint3x4({xs[column + 1], ys[row], 0})};
            quad.uv = Rect::MinMax(us[column], vs[row], us[column + 1], vs[row + 1]);
            quad.color = color;
            DrawQuad(&texture, quad, material);
        }
    }
}

void RenderContext::DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material,
                             Color tint) {
    if (material == nullptr || mesh.GetTriangles().empty() || !mesh.IsValid()) {
        return;
    }
    const std::vector<Vector3>& positions = mesh.GetVertices();
    const std::vector<Vector2>& uv = mesh.GetUV();
    const std::vector<Vector2>& uv2 = mesh.GetUV2();
    const std::vector<Color32>& colors = mesh.GetColors32();
    Color32 plain = Color32::FromColor(tint);
    // The member buffers keep their memory from mesh to mesh, and each DrawMesh overwrites what
    // the last one put there.
    m_Vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector3 p = WorldToTarget(localToWorld.MultiplyPoint3x4(positions[i]));
        // An empty array stands for a default; a filled one is indexed by vertex and so needs an
        // entry for each position.
        Vector2 first = uv.empty() ? Vector2{} : uv[i];
        Vector2 second = uv2.empty() ? Vector2{} : uv2[i];
        Color32 color = colors.empty() ? plain : Color32::FromColor(tint * colors[i].ToColor());
        m_Vertices[i] = BackendVertex{p.x, p.y, first.x, first.y, second.x, second.y, color};
    }
    const std::vector<int>& triangles = mesh.GetTriangles();
    m_Indices.assign(triangles.begin(), triangles.end());
    DrawTriangles(material->GetMainTexture(), material, m_Vertices, m_Indices);
}

}  // namespace Engine
