#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Draws a whole texture (a render texture too) or the part of it given by a UV rectangle.
class RawImage final : public Graphic {
public:
    Texture* GetTexture() const { return m_Texture.Get(); }
    void SetTexture(Texture* texture);
    Rect GetUVRect() const { return m_UVRect; }
    void SetUVRect(Rect uv);

    const Texture* GetMainTexture() const override { return m_Texture.Get(); }

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UVRect{0, 0, 1, 1};
};

}  // namespace Engine
