/*
 * Ties render textures to the engine's shared services: temporary ones come from and go back to
 * the run's RenderTexturePool, while the active one and the renderer's side are reached through
 * the RenderPipeline. The active texture is a single value kept by the pipeline, so code that sets
 * it should put the earlier one back, as ActiveScope does.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexturePool.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(std::move(name), width, height), m_DepthBits(depthBits) {}

RenderTexture* RenderTexture::Create(int width, int height, int depthBits, std::string name) {
    return Asset::Create<RenderTexture>(width, height, depthBits, std::move(name));
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
    return Runtime::Current().GetService<RenderTexturePool>().Get(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture != nullptr) {
        Runtime::Current().GetService<RenderTexturePool>().Release(texture);
    }
}

RenderTexture* RenderTexture::GetActive() {
    return RenderPipeline::Get().GetActiveTexture();
}

void RenderTexture::SetActive(RenderTexture* texture) {
    RenderPipeline::Get().SetActiveTexture(texture);
}

// With no backend this gives false, as IsCreated does, so false alone does not tell a missing
// renderer from a target that could not be prepared.
bool RenderTexture::CreateNow() {
    IRenderBackend* backend = RenderPipeline::Get().GetBackend();
    return backend != nullptr && backend->PrepareTarget(*this);
}

bool RenderTexture::IsCreated() const {
    IRenderBackend* backend = RenderPipeline::Get().GetBackend();
    return backend != nullptr && backend->HoldsTexture(*this);
}

}  // namespace Engine
