/*
 * Collects mesh data in two parallel lists; indices refer to vertex positions, so both are cleared
 * together.
 */
#include "engine/ui/VertexHelper.h"

namespace Engine {

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector2 uv1) {
    m_Vertices.push_back(UIVertex{position, color, uv0, uv1});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    m_Indices.insert(m_Indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the insert: with 4 vertices present the triangles are 4,5,6 and 6,7,4, sharing
    // one diagonal.
    int start = GetCurrentVertCount();
    m_Vertices.insert(m_Vertices.end(), quad.begin(), quad.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace Engine
