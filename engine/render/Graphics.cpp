#include "engine/render/Graphics.h"

#include "engine/render/RenderPipeline.h"

namespace Engine {

bool Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    RenderPipeline& pipeline = RenderPipeline::Get();
    IRenderBackend* backend = pipeline.GetBackend();
    if (source == nullptr || backend == nullptr || !backend->SetTarget(destination)) {
        return false;
    }
    Vector2Int size = destination != nullptr ? Vector2Int{destination->GetWidth(), destination->GetHeight()}
                                             : backend->GetScreenSize();
    Rect whole{0, 0, 1, 1};
    EffectPasses passes = pipeline.GetEffects().Resolve(source, material, whole, whole, Color::White());
    for (int i = 0; i < passes.count; ++i) {
        const EffectPass& pass = passes.passes[i];
        BackendQuad quad;
        quad.srcWidth = static_cast<float>(pass.texture->GetWidth());
        quad.srcHeight = static_cast<float>(pass.texture->GetHeight());
        quad.dstWidth = static_cast<float>(size.x);
        quad.dstHeight = static_cast<float>(size.y);
        quad.color = pass.color;
        quad.blend = i == 0 ? BlendMode::None : pass.blend;
        backend->DrawQuad(*pass.texture, quad);
    }
    return passes.count > 0;
}

}  // namespace Engine
