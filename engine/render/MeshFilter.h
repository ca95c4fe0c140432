#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Holds the mesh that the object's mesh renderer draws.
class MeshFilter final : public Component {
public:
    Mesh* GetMesh() const { return m_Mesh.Get(); }
    void SetMesh(Mesh* mesh) { m_Mesh = mesh; }

private:
    Ref<Mesh> m_Mesh;
};

}  // namespace Engine
