/*
 * Keeps the component in the pipeline's list of drawables from OnEnable to OnDisable, and resolves
 * its sorting layer by name on each call.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

int Renderer::GetSortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(m_SortingLayerName);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    int layer = GetSceneObject()->GetLayer();
    // True when the mask holds the layer: layer 3 tests bit 8. The range check comes first because
    // shifting by a negative count or by 32 and more is undefined.
    bool culled =
        layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.GetCullingMask()) & (1u << layer)) != 0;
    return culled && IsActiveAndEnabled();
}

void Renderer::OnEnable() {
    RenderPipeline::Get().AddDrawable(this);
}

void Renderer::OnDisable() {
    RenderPipeline::Get().RemoveDrawable(this);
}

}  // namespace Engine
