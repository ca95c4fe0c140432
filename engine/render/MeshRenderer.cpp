/*
 * Looks up the object's MeshFilter on each call, for drawing and for bounds, so a mesh swapped
 * there is used from the next call on.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

void MeshRenderer::Draw(RenderContext& context) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->GetMesh() : nullptr;
    if (mesh != nullptr) {
        context.DrawMesh(*mesh, GetTransform()->GetLocalToWorldMatrix(), GetMaterial(), GetColor());
    }
}

Bounds MeshRenderer::GetBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->GetMesh() : nullptr;
    const Transform* transform = GetTransform();
    if (mesh == nullptr || mesh->GetVertices().empty()) {
        return Bounds(transform->GetPosition(), Vector3::Zero());
    }
    const std::vector<Vector3>& vertices = mesh->GetVertices();
    // Starts at a real vertex, since a box begun at the origin would always include it. Vertices
    // are transformed before they are added, so the box fits the mesh as it is turned.
    Bounds bounds(transform->TransformPoint(vertices.front()), Vector3::Zero());
    for (const Vector3& vertex : vertices) {
        bounds.Encapsulate(transform->TransformPoint(vertex));
    }
    return bounds;
}

}  // namespace Engine
