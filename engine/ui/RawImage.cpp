/*
 * Fills the object's rect with one quad showing the chosen part of a texture; both setters mark
 * the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::SetTexture(Texture* texture) {
    m_Texture = texture;
    SetVerticesDirty();
}

void RawImage::SetUVRect(Rect uv) {
    m_UVRect = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vertices) {
    Rect r = GetRectTransform().GetRect();
    Rect uv = m_UVRect;
    Color32 color = GetColor32();
    // Corners run bottom-left, top-left, top-right, bottom-right. The second UV set spans 0 to 1
    // whatever part of the texture the first one picks.
    vertices.AddUIVertexQuad({UIVertex{{r.XMin(), r.YMin(), 0}, color, {uv.XMin(), uv.YMin()}, {0, 0}},
                              UIVertex{{r.XMin(), r.YMax(), 0}, color, {uv.XMin(), uv.YMax()}, {0, 1}},
                              UIVertex{{r.XMax(), r.YMax(), 0}, color, {uv.XMax(), uv.YMax()}, {1, 1}},
                              UIVertex{{r.XMax(), r.YMin(), 0}, color, {uv.XMax(), uv.YMin()}, {1, 0}}});
}

}  // namespace Engine
