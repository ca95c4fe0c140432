#include "engine/ui/CanvasDrawer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {

constexpr float kEpsilon = 0.01f;

bool Near(float a, float b) {
    return std::fabs(a - b) < kEpsilon;
}

Color32 Fade(Color32 color, float alpha) {
    auto a = static_cast<int>(std::lround(static_cast<float>(color.a) * alpha));
    color.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return color;
}

template <class V>
V LerpVertex(const V& a, const V& b, float t) {
    V v = a;
    v.position = Vector3::LerpUnclamped(a.position, b.position, t);
    v.uv0 = a.uv0 + (b.uv0 - a.uv0) * t;
    v.uv1 = a.uv1 + (b.uv1 - a.uv1) * t;
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    v.color = Color32{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a)};
    return v;
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle.
template <class V, class Inside, class Cross>
std::vector<V> ClipEdge(const std::vector<V>& polygon, Inside inside, Cross cross) {
    std::vector<V> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const V& a = polygon[i];
        const V& b = polygon[(i + 1) % polygon.size()];
        bool inA = inside(a);
        bool inB = inside(b);
        if (inA) {
            out.push_back(a);
        }
        if (inA != inB) {
            out.push_back(LerpVertex(a, b, cross(a, b)));
        }
    }
    return out;
}

}  // namespace

CanvasDrawer::CanvasDrawer(RenderContext& context)
    : m_Context(context),
      m_Backend(RenderPipeline::Get().GetBackend()),
      m_TargetToWorld(context.GetCamera().GetWorldToTargetMatrix().Inverse()) {}

void CanvasDrawer::Draw(Canvas& canvas) {
    CanvasWalker::Walk(canvas, [this](Graphic& graphic, const CanvasWalkState& state) {
        if (!state.hidden && state.alpha > 0.0f) {
            DrawGraphic(graphic, state.alpha, state.clip);
        }
    });
}

void CanvasDrawer::DrawGraphic(Graphic& graphic, float alpha, const std::optional<Rect>& clip) {
    const VertexHelper& mesh = graphic.GetMesh();
    if (mesh.GetCurrentIndexCount() == 0) {
        return;
    }
    const Texture* texture = graphic.GetMainTexture();
    if (texture == nullptr) {
        texture = &UISystem::Get().GetWhiteTexture();
    }
    const Matrix4x4& matrix = graphic.GetTransform()->GetLocalToWorldMatrix();
    const std::vector<UIVertex>& source = mesh.GetVertices();
    auto world = [&](int index) {
        const UIVertex& v = source[static_cast<std::size_t>(index)];
        return WorldVertex{matrix.MultiplyPoint3x4(v.position), Fade(v.color, alpha), v.uv0, v.uv1};
    };
    const std::vector<int>& indices = mesh.GetIndices();
    std::size_t i = 0;
    while (i + 3 <= indices.size()) {
        int a = indices[i];
        bool quadShape = i + 6 <= indices.size() && indices[i + 1] == a + 1 && indices[i + 2] == a + 2 &&
                         indices[i + 3] == a + 2 && indices[i + 4] == a + 3 && indices[i + 5] == a;
        if (quadShape) {
            std::array<WorldVertex, 4> quad{world(a), world(a + 1), world(a + 2), world(a + 3)};
            if (TryQuad(quad, texture, graphic.GetMaterial(), clip)) {
                i += 6;
                continue;
            }
            DrawPolygon({quad.begin(), quad.end()}, texture, clip);
            i += 6;
            continue;
        }
        DrawPolygon({world(indices[i]), world(indices[i + 1]), world(indices[i + 2])}, texture, clip);
        i += 3;
    }
}

bool CanvasDrawer::TryQuad(const std::array<WorldVertex, 4>& q, const Texture* texture,
                           const Material* material, const std::optional<Rect>& clip) {
    bool oneColour = q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
    bool aligned = Near(q[0].position.x, q[1].position.x) && Near(q[2].position.x, q[3].position.x) &&
                   Near(q[0].position.y, q[3].position.y) && Near(q[1].position.y, q[2].position.y) &&
                   q[0].position.x <= q[2].position.x && q[0].position.y <= q[2].position.y;
    // A quad that samples one texel (no UVs) is drawn as triangles, which can.
    bool sampled = std::fabs(q[2].uv0.x - q[0].uv0.x) > 1e-6f && std::fabs(q[2].uv0.y - q[0].uv0.y) > 1e-6f;
    if (!oneColour || !aligned || !sampled) {
        return false;
    }
    float x0 = q[0].position.x, y0 = q[0].position.y, x1 = q[2].position.x, y1 = q[2].position.y;
    float width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0) {
        return true;
    }
    float cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
    if (clip) {
        cx0 = std::max(cx0, clip->XMin());
        cy0 = std::max(cy0, clip->YMin());
        cx1 = std::min(cx1, clip->XMax());
        cy1 = std::min(cy1, clip->YMax());
        if (cx1 <= cx0 || cy1 <= cy0) {
            return true;
        }
    }
    // Edges on whole target pixels, so that neighbouring quads (slices, cells) leave no seam.
    Vector3 low = m_Context.WorldToTarget({cx0, cy0, q[0].position.z});
    Vector3 high = m_Context.WorldToTarget({cx1, cy1, q[0].position.z});
    low = m_TargetToWorld.MultiplyPoint3x4({std::round(low.x), std::round(low.y), low.z});
    high = m_TargetToWorld.MultiplyPoint3x4({std::round(high.x), std::round(high.y), high.z});
    cx0 = std::min(low.x, high.x), cx1 = std::max(low.x, high.x);
    cy0 = std::min(low.y, high.y), cy1 = std::max(low.y, high.y);
    if (cx1 - cx0 < 1e-6f || cy1 - cy0 < 1e-6f) {
        return true;
    }
    auto uvAt = [&](Vector2 bl, Vector2 tr, float x, float y) {
        return Vector2{bl.x + (tr.x - bl.x) * (x - x0) / width, bl.y + (tr.y - bl.y) * (y - y0) / height};
    };
    Vector2 uvMin = uvAt(q[0].uv0, q[2].uv0, cx0, cy0);
    Vector2 uvMax = uvAt(q[0].uv0, q[2].uv0, cx1, cy1);
    Vector2 uv2Min = uvAt(q[0].uv1, q[2].uv1, cx0, cy0);
    Vector2 uv2Max = uvAt(q[0].uv1, q[2].uv1, cx1, cy1);
    float z = q[0].position.z;
    TexturedQuad quad;
    quad.corners = {Vector3{cx0, cy0, z}, Vector3{cx0, cy1, z}, Vector3{cx1, cy1, z}, Vector3{cx1, cy0, z}};
    quad.uv = Rect::MinMax(uvMin.x, uvMin.y, uvMax.x, uvMax.y);
    quad.uv2 = Rect::MinMax(uv2Min.x, uv2Min.y, uv2Max.x, uv2Max.y);
    quad.color =
        Color{q[0].color.r / 255.0f, q[0].color.g / 255.0f, q[0].color.b / 255.0f, q[0].color.a / 255.0f};
    m_Context.DrawQuad(texture, quad, material);
    return true;
}

void CanvasDrawer::DrawPolygon(std::vector<WorldVertex> polygon, const Texture* texture,
                               const std::optional<Rect>& clip) {
    if (m_Backend == nullptr) {
        return;
    }
    if (clip) {
        const Rect r = *clip;
        polygon = ClipEdge(
            polygon, [&](const WorldVertex& v) { return v.position.x >= r.XMin(); },
            [&](const WorldVertex& a, const WorldVertex& b) {
                return (r.XMin() - a.position.x) / (b.position.x - a.position.x);
            });
        polygon = ClipEdge(
            polygon, [&](const WorldVertex& v) { return v.position.x <= r.XMax(); },
            [&](const WorldVertex& a, const WorldVertex& b) {
                return (r.XMax() - a.position.x) / (b.position.x - a.position.x);
            });
        polygon = ClipEdge(
            polygon, [&](const WorldVertex& v) { return v.position.y >= r.YMin(); },
            [&](const WorldVertex& a, const WorldVertex& b) {
                return (r.YMin() - a.position.y) / (b.position.y - a.position.y);
            });
        polygon = ClipEdge(
            polygon, [&](const WorldVertex& v) { return v.position.y <= r.YMax(); },
            [&](const WorldVertex& a, const WorldVertex& b) {
                return (r.YMax() - a.position.y) / (b.position.y - a.position.y);
            });
    }
    if (polygon.size() < 3) {
        return;
    }
    m_Vertices.clear();
    m_Indices.clear();
    for (const WorldVertex& v : polygon) {
        Vector3 target = m_Context.WorldToTarget(v.position);
        m_Vertices.push_back(BackendVertex{target.x, target.y, v.color, v.uv0.x, 1.0f - v.uv0.y});
    }
    for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
        m_Indices.insert(m_Indices.end(), {0, k, k + 1});
    }
    // Untextured graphics draw their vertex colours alone.
    const Texture* white = &UISystem::Get().GetWhiteTexture();
    m_Backend->DrawTriangles(texture == white ? nullptr : texture, m_Vertices, m_Indices, BlendMode::Alpha);
}

}  // namespace Engine
