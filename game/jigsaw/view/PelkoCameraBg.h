#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KestinGame::Pelko {

// The camera that draws the table's background behind the board.
class PelkoCameraBg final : public KavoFramWork::SceneSingleton<PelkoCameraBg> {
public:
    Engine::Camera* GetCamera() const { return _camera.Get(); }
    void EnableCamera();
    void DisableCamera();
    // A temporary screen-size render texture into which the camera has drawn once; null
    // without a camera. Give it back with DisposeRenderRT.
    Engine::RenderTexture* GetRenderRT();
    void DisposeRenderRT(Engine::RenderTexture* texture);

protected:
    void OnInit() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace KestinGame::Pelko
