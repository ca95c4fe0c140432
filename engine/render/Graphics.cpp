/*
 * Draws a single textured quad straight to a render texture or the screen, outside any camera.
 * Blit is the case of DrawTexture that covers the whole target without blending. Each call sets
 * the backend's target, draws and flushes, and does not put the former target back.
 */
#include "engine/render/Graphics.h"

#include <array>
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

namespace {
constexpr Rect kWhole{0, 0, 1, 1};
}  // namespace

bool Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    return DrawTexture(destination, kWhole, source, kWhole, material, BlendMode::None);
}

bool Graphics::DrawTexture(RenderTexture* destination, const Rect& area, const Texture* texture,
                           const Rect& uv, const Material* material, BlendMode blend) {
    IRenderBackend* backend = RenderPipeline::Get().GetBackend();
    // SetTarget is tested last, so a call with nothing to draw or without a backend leaves the
    // current target alone.
    if ((texture == nullptr && material == nullptr) || backend == nullptr ||
        !backend->SetTarget(destination)) {
        return false;
    }
    // A null destination means the screen, whose size the backend knows.
    Vector2Int size = destination != nullptr ? Vector2Int{destination->GetWidth(), destination->GetHeight()}
                                             : backend->GetScreenSize();
    auto width = static_cast<float>(size.x);
    auto height = static_cast<float>(size.y);
    // Target pixels run from the top-left; the area runs from the bottom-left.
    float left = area.XMin() * width;
    float right = area.XMax() * width;
    // On a target 100 pixels high, an area from y 0 to 0.25 gives top 75 and bottom 100, the
    // lowest quarter.
    float top = height - area.YMax() * height;
    float bottom = height - area.YMin() * height;
    const std::array<BackendVertex, 4> vertices{
        BackendVertex{left, bottom, uv.XMin(), uv.YMin(), uv.XMin(), uv.YMin()},
        BackendVertex{left, top, uv.XMin(), uv.YMax(), uv.XMin(), uv.YMax()},
        BackendVertex{right, top, uv.XMax(), uv.YMax(), uv.XMax(), uv.YMax()},
        BackendVertex{right, bottom, uv.XMax(), uv.YMin(), uv.XMax(), uv.YMin()}};
    // Two triangles sharing the diagonal from the bottom-left to the top-right corner; the indices
    // rely on the vertex order above.
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    DrawState state;
    state.texture = texture;
    state.material = material;
    state.blend = blend;
    backend->Draw(state, vertices, kIndices);
    // Flushed at once, so that the quad doesn't wait in a batch for later draws.
    backend->Flush();
    return true;
}

}  // namespace Engine
