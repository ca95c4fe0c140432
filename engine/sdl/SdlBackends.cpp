/*
 * Hands the engine factories for rendering, fonts and audio; no backend is made until one of them
 * is called.
 */
#include "engine/sdl/SdlBackends.h"

#include <mutex>

#include "engine/audio/AudioDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/sdl/GlRenderBackend.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "engine/ui/Font.h"

namespace Engine {

void SdlBackends::Install() {
    static std::once_flag once;
    // Concurrent callers wait for the first to finish, so the factories are set whenever Install
    // returns.
    std::call_once(once, [] {
        RenderPipeline::SetBackendFactory([](Vector2Int size) -> std::unique_ptr<IRenderBackend> {
            return GlRenderBackend::CreateOffscreen(size);
        });
        Font::SetRasterizerFactory(&SdlFontRasterizer::Create);
        AudioDevice::SetBackendFactory(
            []() -> std::unique_ptr<IAudioBackend> { return std::make_unique<SdlAudioBackend>(); });
    });
}

}  // namespace Engine
