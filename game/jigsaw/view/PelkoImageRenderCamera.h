#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KestinGame::Pelko {

// Renders the finished picture into a fixed 1500 x 1500 render texture for the finish view. What
// it frames is set in the game scene: the board's whole-picture quad, drawn seamless.
class PelkoImageRenderCamera final : public KavoFramWork::SceneSingleton<PelkoImageRenderCamera> {
public:
    static constexpr int kSide = 1500;

    void InitIfNeed();
    // Makes the render texture and the camera's target when there is none yet.
    PelkoImageRenderCamera* InitRT();
    // Draws the camera once into its target.
    PelkoImageRenderCamera* Render();
    Engine::RenderTexture* GetRT() const { return m_RT.Get(); }
    // Frees the render texture.
    void Dispose();

protected:
    void OnInit() override { InitIfNeed(); }

private:
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::RenderTexture> m_RT;
    bool m_IsInit = false;
};

}  // namespace KestinGame::Pelko
