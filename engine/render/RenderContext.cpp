#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

constexpr float kAlignEpsilon = 0.01f;

bool Near(float a, float b) {
    return std::fabs(a - b) < kAlignEpsilon;
}

bool NearUV(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}

Color32 Multiply(Color32 a, Color32 b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

}  // namespace

RenderContext::RenderContext(IRenderBackend& backend, EffectCache& effects, const Camera& camera)
    : m_Backend(backend),
      m_Effects(effects),
      m_Camera(camera),
      m_WorldToTarget(camera.GetWorldToTargetMatrix()),
      m_Near(camera.GetNearClipPlane()),
      m_Far(camera.GetFarClipPlane()) {}

bool RenderContext::IsClipped(const std::array<Vector3, 4>& targetCorners) const {
    bool allNear =
        std::all_of(targetCorners.begin(), targetCorners.end(), [&](Vector3 p) { return p.z < m_Near; });
    bool allFar =
        std::all_of(targetCorners.begin(), targetCorners.end(), [&](Vector3 p) { return p.z > m_Far; });
    return allNear || allFar;
}

void RenderContext::EmitQuad(const std::array<Vector3, 4>& p, const EffectPass& pass) {
    const Texture& texture = *pass.texture;
    auto width = static_cast<float>(texture.GetWidth());
    auto height = static_cast<float>(texture.GetHeight());
    const Rect& uv = pass.uv;
    bool aligned =
        Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[0].y, p[3].y) && Near(p[1].y, p[2].y);
    if (aligned) {
        BackendQuad quad;
        quad.srcX = std::min(uv.XMin(), uv.XMax()) * width;
        quad.srcY = (1.0f - std::max(uv.YMin(), uv.YMax())) * height;
        quad.srcWidth = std::fabs(uv.width) * width;
        quad.srcHeight = std::fabs(uv.height) * height;
        quad.dstX = std::min(p[0].x, p[3].x);
        quad.dstY = std::min(p[0].y, p[1].y);
        quad.dstWidth = std::fabs(p[3].x - p[0].x);
        quad.dstHeight = std::fabs(p[0].y - p[1].y);
        quad.flipX = (p[0].x > p[3].x) != (uv.width < 0);
        quad.flipY = (p[1].y > p[0].y) != (uv.height < 0);
        quad.color = pass.color;
        quad.blend = pass.blend;
        m_Backend.DrawQuad(texture, quad);
        return;
    }
    const std::array<Vector2, 4> coords{
        Vector2{uv.XMin(), 1.0f - uv.YMin()}, Vector2{uv.XMin(), 1.0f - uv.YMax()},
        Vector2{uv.XMax(), 1.0f - uv.YMax()}, Vector2{uv.XMax(), 1.0f - uv.YMin()}};
    std::array<BackendVertex, 4> vertices;
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[i] = BackendVertex{p[i].x, p[i].y, pass.color, coords[i].x, coords[i].y};
    }
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    m_Backend.DrawTriangles(&texture, vertices, kIndices, pass.blend);
}

void RenderContext::DrawQuad(const Texture* texture, const TexturedQuad& quad, const Material* material) {
    std::array<Vector3, 4> targetCorners;
    for (std::size_t i = 0; i < 4; ++i) {
        targetCorners[i] = WorldToTarget(quad.corners[i]);
    }
    if (IsClipped(targetCorners)) {
        return;
    }
    EffectPasses passes = m_Effects.Resolve(texture, material, quad.uv, quad.uv2, quad.color);
    for (int i = 0; i < passes.count; ++i) {
        if (passes.passes[i].texture != nullptr) {
            EmitQuad(targetCorners, passes.passes[i]);
        }
    }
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
    if (size.x <= 0 || size.y <= 0) {
        size = sprite.GetWorldSize();
    }
    const Texture2D& texture = *sprite.GetTexture();
    Rect rect = sprite.GetRect();
    Vector4 border = sprite.GetBorder();  // left, bottom, right, top in pixels
    float unit = 1.0f / sprite.GetPixelsPerUnit();
    // Borders shrink together when the size is smaller than both of them.
    float shrinkX = std::min(1.0f, size.x / std::max((border.x + border.z) * unit, 1e-6f));
    float shrinkY = std::min(1.0f, size.y / std::max((border.y + border.w) * unit, 1e-6f));
    float x0 = -sprite.GetPivot().x * size.x;
    float y0 = -sprite.GetPivot().y * size.y;
    std::array<float, 4> xs{x0, x0 + border.x * unit * shrinkX, x0 + size.x - border.z * unit * shrinkX,
                            x0 + size.x};
    std::array<float, 4> ys{y0, y0 + border.y * unit * shrinkY, y0 + size.y - border.w * unit * shrinkY,
                            y0 + size.y};
    auto width = static_cast<float>(texture.GetWidth());
    auto height = static_cast<float>(texture.GetHeight());
    std::array<float, 4> us{rect.x / width, (rect.x + border.x) / width, (rect.XMax() - border.z) / width,
                            rect.XMax() / width};
    std::array<float, 4> vs{rect.y / height, (rect.y + border.y) / height, (rect.YMax() - border.w) / height,
                            rect.YMax() / height};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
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
    if (!DrawMeshAsQuad(mesh, localToWorld, material, tint)) {
        DrawMeshTriangles(mesh, localToWorld, material, tint);
    }
}

bool RenderContext::DrawMeshAsQuad(const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material,
                                   Color tint) {
    const std::vector<Vector2>& uv = mesh.GetUV();
    const std::vector<Vector2>& uv2 = mesh.GetUV2();
    const std::vector<Color32>& colors = mesh.GetColors32();
    if (mesh.GetVertices().size() != 4 || mesh.GetTriangles().size() != 6 || uv.size() != 4 ||
        std::any_of(colors.begin(), colors.end(), [&](Color32 c) { return !(c == colors.front()); })) {
        return false;
    }
    float uMin = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    float uMax = std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    float vMin = std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    float vMax = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    const std::array<Vector2, 4> wanted{Vector2{uMin, vMin}, Vector2{uMin, vMax}, Vector2{uMax, vMax},
                                        Vector2{uMax, vMin}};
    std::array<std::size_t, 4> at{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        auto found = std::find_if(uv.begin(), uv.end(), [&](Vector2 p) { return NearUV(p, wanted[corner]); });
        if (found == uv.end()) {
            return false;
        }
        at[corner] = static_cast<std::size_t>(found - uv.begin());
    }
    TexturedQuad quad;
    quad.uv = Rect::MinMax(uMin, vMin, uMax, vMax);
    if (!uv2.empty()) {
        Vector2 low = uv2[at[0]];
        Vector2 high = uv2[at[2]];
        if (!NearUV(uv2[at[1]], {low.x, high.y}) || !NearUV(uv2[at[3]], {high.x, low.y})) {
            return false;
        }
        quad.uv2 = Rect::MinMax(low.x, low.y, high.x, high.y);
    }
    for (std::size_t corner = 0; corner < 4; ++corner) {
        quad.corners[corner] = localToWorld.MultiplyPoint3x4(mesh.GetVertices()[at[corner]]);
    }
    quad.color = colors.empty() ? tint : tint * colors.front().ToColor();
    DrawQuad(nullptr, quad, material);
    return true;
}

void RenderContext::DrawMeshTriangles(const Mesh& mesh, const Matrix4x4& localToWorld,
                                      const Material* material, Color tint) {
    // A masked tile needs a quad; other shapes show the picture alone.
    const Material* effect = material->GetEffect() == ShaderEffect::MaskedTile ? nullptr : material;
    Rect whole{0, 0, 1, 1};
    EffectPasses passes = m_Effects.Resolve(material->GetMainTexture(), effect, whole, whole, tint);
    const Texture* texture = passes.count > 0 ? passes.passes[0].texture : nullptr;
    Color32 passColor = passes.count > 0 ? passes.passes[0].color : Color32::FromColor(tint);
    const std::vector<Vector3>& positions = mesh.GetVertices();
    m_Vertices.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector3 p = WorldToTarget(localToWorld.MultiplyPoint3x4(positions[i]));
        Vector2 coord = mesh.GetUV().empty() ? Vector2{} : mesh.GetUV()[i];
        Color32 color = mesh.GetColors32().empty() ? passColor : Multiply(passColor, mesh.GetColors32()[i]);
        m_Vertices.push_back(BackendVertex{p.x, p.y, color, coord.x, 1.0f - coord.y});
    }
    m_Backend.DrawTriangles(texture, m_Vertices, mesh.GetTriangles(), BlendMode::Alpha);
}

}  // namespace Engine
