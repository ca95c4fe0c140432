/*
 * Marks the graphic's vertices dirty when the effect goes on or off, so the mesh is rebuilt to
 * match; without a graphic, nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable() {
    if (Graphic* graphic = GetGraphic()) {
        graphic->SetVerticesDirty();
    }
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* graphic = GetGraphic()) {
        graphic->SetVerticesDirty();
    }
}

}  // namespace Engine
