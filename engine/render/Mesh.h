#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Triangles over vertices with two sets of texture coordinates and vertex colours.
class Mesh final : public Asset {
public:
    explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

    // Makes an empty mesh.
    static Mesh* Create(std::string name = {});

    const std::vector<Vector3>& GetVertices() const { return m_Vertices; }
    void SetVertices(std::span<const Vector3> vertices) { Assign(m_Vertices, vertices); }
    const std::vector<Vector2>& GetUV() const { return m_UV; }
    void SetUV(std::span<const Vector2> uv) { Assign(m_UV, uv); }
    const std::vector<Vector2>& GetUV2() const { return m_UV2; }
    void SetUV2(std::span<const Vector2> uv) { Assign(m_UV2, uv); }
    const std::vector<Color32>& GetColors32() const { return m_Colors; }
    void SetColors32(std::span<const Color32> colors) { Assign(m_Colors, colors); }
    // Three vertex indices per triangle.
    const std::vector<int>& GetTriangles() const { return m_Triangles; }
    void SetTriangles(std::span<const int> triangles) { Assign(m_Triangles, triangles); }
    // Removes every vertex, coordinate, colour and triangle.
    void Clear();

    // True when every triangle index names a vertex and every set given has one entry per vertex.
    bool IsValid() const;
    // Changes with every edit.
    std::uint64_t GetVersion() const { return m_Version; }

private:
    template <class T>
    void Assign(std::vector<T>& field, std::span<const T> values) {
        field.assign(values.begin(), values.end());
        ++m_Version;
    }

    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_UV;
    std::vector<Vector2> m_UV2;
    std::vector<Color32> m_Colors;
    std::vector<int> m_Triangles;
    std::uint64_t m_Version = 1;
};

}  // namespace Engine
