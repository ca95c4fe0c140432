/*
 * Keeps a UI element's colour, material and vertex list, and rebuilds that list only when it is
 * asked for. Changes set a dirty flag, and GetMesh compares the flag, the current rect and the
 * subclass's own staleness test before it fills the list and lets the mesh effects alter it.
 * Layout is marked separately, through the rebuilder, when the graphic is switched on or off.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::SetColor(Color color) {
    if (color != m_Color) {
        m_Color = color;
        SetVerticesDirty();
    }
}

void Graphic::SetAlpha(float alpha) {
    Color color = m_Color;
    color.a = alpha;
    SetColor(color);
}

void Graphic::SetMaterial(Material* material) {
    m_Material = material;
}

// The cast is unchecked: the object must carry a RectTransform.
RectTransform& Graphic::GetRectTransform() const {
    return static_cast<RectTransform&>(*GetTransform());
}

// A disabled canvas is passed over, so the search goes on to the next one further up.
Canvas* Graphic::GetCanvas() const {
    for (SceneObject* at = GetSceneObject(); at != nullptr; at = at->GetParent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->IsActiveAndEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

void Graphic::SetLayoutDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}

Color32 Graphic::GetColor32() const {
    return Color32::FromColor(m_Color);
}

const VertexHelper& Graphic::GetMesh() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    Rect current = rect != nullptr ? rect->GetRect() : Rect{};
    if (m_VerticesDirty || current != m_MeshRect || IsMeshStale()) {
        // Cleared before the mesh is filled, so a SetVerticesDirty made during the build is kept
        // and causes another rebuild on the next call.
        m_VerticesDirty = false;
        m_MeshRect = current;
        m_Mesh.Clear();
        OnPopulateMesh(m_Mesh);
        std::vector<BaseMeshEffect*> effects;
        GetSceneObject()->GetComponents(effects);
        // Effects run in the order GetComponents gives them, each working on the result of the one
        // before.
        for (BaseMeshEffect* effect : effects) {
            if (effect->IsActiveAndEnabled()) {
                effect->ModifyMesh(m_Mesh);
            }
        }
    }
    return m_Mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    Rect r = GetRectTransform().GetRect();
    Color32 color = GetColor32();
    // Corners run around the rect from its minimum point, with coordinates from 0 to 1: for x from
    // -50 to 50 and y from -10 to 10, the corner (-50, 10) gets (0, 1).
    vertices.AddUIVertexQuad({UIVertex{{r.XMin(), r.YMin(), 0}, color, {0, 0}, {0, 0}},
                              UIVertex{{r.XMin(), r.YMax(), 0}, color, {0, 1}, {0, 1}},
                              UIVertex{{r.XMax(), r.YMax(), 0}, color, {1, 1}, {1, 1}},
                              UIVertex{{r.XMax(), r.YMin(), 0}, color, {1, 0}, {1, 0}}});
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransform::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    SetLayoutDirty();
}

// Only the layout needs telling; the vertices are marked when the graphic is enabled again.
void Graphic::OnDisable() {
    SetLayoutDirty();
}

}  // namespace Engine
