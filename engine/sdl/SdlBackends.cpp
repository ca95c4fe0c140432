#include "engine/sdl/SdlBackends.h"

#include <mutex>

#include "engine/render/RenderPipeline.h"
#include "engine/sdl/GlRenderBackend.h"

namespace Engine {

void SdlBackends::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        RenderPipeline::SetBackendFactory([](Vector2Int size) -> std::unique_ptr<IRenderBackend> {
            return GlRenderBackend::CreateOffscreen(size);
        });
    });
}

}  // namespace Engine
