/*
 * Switches the background camera and draws it into a texture on request. The switches act on the
 * camera component, so its scene object stays active. A texture from GetRenderRT belongs to the
 * caller until it goes back through DisposeRenderRT.
 */
#include "game/jigsaw/view/PelkoCameraBg.h"

namespace KestinGame::Pelko {

namespace {

constexpr int kDepthBits = 16;

}  // namespace

void PelkoCameraBg::OnInit() {
    _camera = GetComponent<Engine::Camera>();
}

void PelkoCameraBg::EnableCamera() {
    if (Engine::Camera* camera = _camera.Get()) {
        camera->SetEnabled(true);
    }
}

void PelkoCameraBg::DisableCamera() {
    if (Engine::Camera* camera = _camera.Get()) {
        camera->SetEnabled(false);
    }
}

Engine::RenderTexture* PelkoCameraBg::GetRenderRT() {
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return nullptr;
    }
    Engine::RenderTexture* texture =
        Engine::RenderTexture::GetTemporary(camera->GetPixelWidth(), camera->GetPixelHeight(), kDepthBits);
    // The former target is put back after the one draw, so the camera's normal output does not end
    // up in the temporary texture.
    Engine::RenderTexture* previous = camera->GetTargetTexture();
    camera->SetTargetTexture(texture);
    camera->Render();
    camera->SetTargetTexture(previous);
    return texture;
}

void PelkoCameraBg::DisposeRenderRT(Engine::RenderTexture* texture) {
    Engine::RenderTexture::ReleaseTemporary(texture);
}

}  // namespace KestinGame::Pelko
