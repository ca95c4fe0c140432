#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/EffectCache.h"
#include "engine/render/IRenderBackend.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Sprite;
class Texture;

enum class SpriteDrawMode { Simple, Sliced };

// A textured quad in world space: corners bottom-left, top-left, top-right, bottom-right.
struct TexturedQuad {
    std::array<Vector3, 4> corners;
    Rect uv{0, 0, 1, 1};
    Rect uv2{0, 0, 1, 1};
    Color color = Color::White();
};

// What a drawable draws with while one camera renders: world-space quads, sprites and meshes,
// drawn as blits when they are axis-aligned on the target and as triangles otherwise.
class RenderContext {
public:
    RenderContext(IRenderBackend& backend, EffectCache& effects, const Camera& camera);

    const Camera& GetCamera() const { return m_Camera; }
    // Pixels of the camera's target from its top-left, z the distance in front of the camera.
    Vector3 WorldToTarget(Vector3 world) const { return m_WorldToTarget.MultiplyPoint3x4(world); }

    // Draws the quad with the texture (or the material's main texture when null) and the material
    // (plain when null).
    void DrawQuad(const Texture* texture, const TexturedQuad& quad, const Material* material);
    // Draws the sprite placed by the matrix; Sliced stretches its middle to the size (world units).
    void DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                    const Material* material, SpriteDrawMode mode = SpriteDrawMode::Simple,
                    Vector2 size = {});
    // Draws the mesh with the material's textures, the vertex colours times the tint.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material, Color tint);

private:
    void EmitQuad(const std::array<Vector3, 4>& targetCorners, const EffectPass& pass);
    bool IsClipped(const std::array<Vector3, 4>& targetCorners) const;
    bool DrawMeshAsQuad(const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material,
                        Color tint);
    void DrawMeshTriangles(const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material,
                           Color tint);
    void DrawSliced(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                    const Material* material, Vector2 size);

    IRenderBackend& m_Backend;
    EffectCache& m_Effects;
    const Camera& m_Camera;
    Matrix4x4 m_WorldToTarget;
    float m_Near;
    float m_Far;
    std::vector<BackendVertex> m_Vertices;
};

}  // namespace Engine
