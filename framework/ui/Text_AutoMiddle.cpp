#include "framework/ui/Text_AutoMiddle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

void Text_AutoMiddle::ModifyMesh(Engine::VertexHelper& vertices) {
    std::vector<Engine::UIVertex>& verts = vertices.GetVertices();
    Engine::Graphic* graphic = GetGraphic();
    if (!IsActiveAndEnabled() || graphic == nullptr || verts.empty() || verts.size() % 4 != 0) {
        return;
    }
    float width = graphic->GetRectTransform().GetRect().width;
    float maxX = -width / 2;
    float minX = width / 2;
    for (const Engine::UIVertex& vertex : verts) {
        maxX = std::max(maxX, vertex.position.x);
        minX = std::min(minX, vertex.position.x);
    }
    Hoffset = -(minX + maxX) / 2;
    for (Engine::UIVertex& vertex : verts) {
        vertex.position.x += Hoffset;
    }
}

}  // namespace KavoFramWork
