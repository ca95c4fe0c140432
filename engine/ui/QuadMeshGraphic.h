#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// One quad of a custom mesh: corners bottom-left, top-left, top-right, bottom-right in local
// units, with a texture coordinate of each set and a colour per corner.
struct MeshQuad {
    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> uv0;
    std::array<Vector2, 4> uv1;
    std::array<Color32, 4> colors{Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255},
                                  Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}};
};

// A graphic drawn from quads its owner supplies (tray tiles): one texture, the material's effect
// reading the second UV set (a mask), the graphic's colour multiplying each corner's.
class QuadMeshGraphic final : public Graphic {
public:
    Texture* GetTexture() const { return m_Texture.Get(); }
    void SetTexture(Texture* texture);
    // Replaces the quads.
    void SetQuads(std::vector<MeshQuad> quads);
    const std::vector<MeshQuad>& GetQuads() const { return m_Quads; }

    const Texture* GetMainTexture() const override { return m_Texture.Get(); }

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    Ref<Texture> m_Texture;
    std::vector<MeshQuad> m_Quads;
};

}  // namespace Engine
