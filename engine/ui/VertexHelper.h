#pragma once

#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace Engine {

// The vertex list a graphic builds and mesh effects rewrite: vertices and triangles by index.
class VertexHelper {
public:
    void Clear();
    int GetCurrentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int GetCurrentIndexCount() const { return static_cast<int>(m_Indices.size()); }
    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector2 uv1 = {});
    // Adds a triangle of three vertex indices.
    void AddTriangle(int a, int b, int c);
    // Adds four corners (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // The vertex at the index (copy).
    UIVertex GetVertex(int index) const { return m_Vertices[static_cast<std::size_t>(index)]; }
    void SetVertex(int index, const UIVertex& vertex) {
        m_Vertices[static_cast<std::size_t>(index)] = vertex;
    }
    const std::vector<UIVertex>& GetVertices() const { return m_Vertices; }
    std::vector<UIVertex>& GetVertices() { return m_Vertices; }
    const std::vector<int>& GetIndices() const { return m_Indices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace Engine
