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

}  // namespace Engine
