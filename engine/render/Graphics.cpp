#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

bool Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    IRenderBackend* backend = RenderPipeline::Get().GetBackend();
    if (source == nullptr || backend == nullptr || !backend->SetTarget(destination)) {
        return false;
    }
    Vector2Int size = destination != nullptr ? Vector2Int{destination->GetWidth(), destination->GetHeight()}
                                             : backend->GetScreenSize();
    auto width = static_cast<float>(size.x);
    auto height = static_cast<float>(size.y);
    const std::array<BackendVertex, 4> vertices{
        BackendVertex{0, height, 0, 0, 0, 0}, BackendVertex{0, 0, 0, 1, 0, 1},
        BackendVertex{width, 0, 1, 1, 1, 1}, BackendVertex{width, height, 1, 0, 1, 0}};
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    DrawState state;
    state.texture = source;
    state.material = material;
    state.blend = BlendMode::None;
    backend->Draw(state, vertices, kIndices);
    backend->Flush();
    return true;
}

}  // namespace Engine
