/*
 * Clears the mesh, so the graphic adds no vertices and shows nothing.
 */
#include "framework/ui/EmptyImage.h"

#include "engine/ui/VertexHelper.h"

namespace KavoFramWork {

void EmptyImage::OnPopulateMesh(Engine::VertexHelper& vertices) {
    vertices.Clear();
}

}  // namespace KavoFramWork
