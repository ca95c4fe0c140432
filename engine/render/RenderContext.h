#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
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

// What a drawable draws with while one camera renders: world-space quads, sprites, meshes and
// triangles, handed to the backend as triangles in the camera's target pixels, with the clip and
// stencil state that the UI's masks set.
class RenderContext {
public:
    RenderContext(IRenderBackend& backend, const Camera& camera);

    const Camera& GetCamera() const { return m_Camera; }
    // Pixels of the camera's target from its top-left, z the distance in front of the camera.
    Vector3 WorldToTarget(Vector3 world) const { return m_WorldToTarget.MultiplyPoint3x4(world); }

    // Clips the draws that follow to a world rectangle (x and y), or not at all.
    void SetClip(const std::optional<Rect>& world);
    // Puts the draws that follow inside `depth` nested image masks, or writes a mask's stencil.
    void SetStencil(int depth, StencilWrite write = StencilWrite::None);

    // Draws the quad with the texture (or the material's main texture when null) and the material
    // (plain when null); nothing when there is no texture at all.
    void DrawQuad(const Texture* texture, const TexturedQuad& quad, const Material* material);
    // Draws the sprite placed by the matrix; Sliced stretches its middle to the size (world units).
    void DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                    const Material* material, SpriteDrawMode mode = SpriteDrawMode::Simple,
                    Vector2 size = {});
    // Draws the mesh with the material's textures, the vertex colours times the tint; white where the
    // material has no main texture.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material, Color tint);
    // Draws triangles already in target pixels with the texture (white when null) and the material.
    void DrawTriangles(const Texture* texture, const Material* material,
                       std::span<const BackendVertex> vertices, std::span<const std::uint32_t> indices);

private:
    bool IsClipped(const std::array<Vector3, 4>& targetCorners) const;
    // True when the vertices lie wholly outside the target or the clip.
    bool IsOutside(std::span<const BackendVertex> vertices) const;
    void DrawSliced(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                    const Material* material, Vector2 size);

    IRenderBackend& m_Backend;
    const Camera& m_Camera;
    Matrix4x4 m_WorldToTarget;
    float m_Near;
    float m_Far;
    DrawState m_State;
    std::vector<BackendVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace Engine
