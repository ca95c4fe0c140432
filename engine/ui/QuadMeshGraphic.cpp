/*
 * Keeps a texture and a list of quads and turns the quads into tinted vertices when the mesh is
 * populated. Both setters mark the vertices dirty so that the mesh is built again from the new
 * data.
 */
#include "engine/ui/QuadMeshGraphic.h"

#include "engine/render/Texture.h"

namespace Engine {

namespace {

std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    // Adding 127 before dividing rounds to the nearest value: 128 times 128 gives 64, and 255
    // leaves the other factor unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

void QuadMeshGraphic::SetTexture(Texture* texture) {
    m_Texture = texture;
    SetVerticesDirty();
}

void QuadMeshGraphic::SetQuads(std::vector<MeshQuad> quads) {
    m_Quads = std::move(quads);
    SetVerticesDirty();
}

void QuadMeshGraphic::OnPopulateMesh(VertexHelper& vertices) {
    Color32 tint = GetColor32();
    for (const MeshQuad& quad : m_Quads) {
        std::array<UIVertex, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            Color32 c = quad.colors[i];
            corners[i] =
                UIVertex{quad.corners[i],
                         Color32{Mul(c.r, tint.r), Mul(c.g, tint.g), Mul(c.b, tint.b), Mul(c.a, tint.a)},
                         quad.uv0[i], quad.uv1[i]};
        }
        vertices.AddUIVertexQuad(corners);
    }
}

}  // namespace Engine
