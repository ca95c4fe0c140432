#pragma once

#include "engine/audio/AudioModule.h"
#include "engine/render/RenderPipeline.h"
#include "tests/framework/ui/WindowFixture.h"

namespace WindowTestSupport {

// The window fixture with sounds that load, and a frame drawn at every step when asked (graphics
// build their meshes, and the UI camera tells its listeners, only when a frame is drawn).
class ControlsFixture : public WindowFixture {
protected:
    static void SetUpTestSuite() {
        WindowFixture::SetUpTestSuite();
        Engine::RegisterAudioModule();
    }
    static void DrawEveryFrame() { Engine::RenderPipeline::Get().SetDrawEveryFrame(true); }
};

}  // namespace WindowTestSupport
