/*
 * Empties and checks a mesh whose arrays are set independently, so they can disagree between
 * calls.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {

Mesh* Mesh::Create(std::string name) {
    return Asset::Create<Mesh>(std::move(name));
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_UV.clear();
    m_UV2.clear();
    m_Colors.clear();
    m_Triangles.clear();
    ++m_Version;
}

// With 4 vertices, indices run from 0 to 3 and each optional set holds 0 or 4 entries; an empty
// mesh passes.
bool Mesh::IsValid() const {
    std::size_t count = m_Vertices.size();
    auto fits = [count](std::size_t size) { return size == 0 || size == count; };
    bool indicesFit = std::all_of(m_Triangles.begin(), m_Triangles.end(), [count](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    });
    return m_Triangles.size() % 3 == 0 && indicesFit && fits(m_UV.size()) && fits(m_UV2.size()) &&
           fits(m_Colors.size());
}

}  // namespace Engine
