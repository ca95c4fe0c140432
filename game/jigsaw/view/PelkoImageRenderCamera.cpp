/*
 * Draws a camera into a square texture that this object owns. The calls return the object so that
 * they chain: InitRT first, then Render, then GetRT to read the result, and Dispose when it is no
 * longer needed.
 */
#include "game/jigsaw/view/PelkoImageRenderCamera.h"

namespace KestinGame::Pelko {

namespace {

constexpr int kDepthBits = 16;

}  // namespace

void PelkoImageRenderCamera::InitIfNeed() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    m_Camera = GetComponent<Engine::Camera>();
}

PelkoImageRenderCamera* PelkoImageRenderCamera::InitRT() {
    InitIfNeed();
    if (!m_RT) {
        Engine::RenderTexture* texture = Engine::RenderTexture::Create(kSide, kSide, kDepthBits, "JigsawRT");
        texture->SetFilterMode(Engine::FilterMode::Bilinear);
        texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
        texture->CreateNow();
        m_RT = texture;
        if (Engine::Camera* camera = m_Camera.Get()) {
            camera->SetTargetTexture(texture);
        }
    }
    return this;
}

PelkoImageRenderCamera* PelkoImageRenderCamera::Render() {
    if (Engine::Camera* camera = m_Camera.Get()) {
        camera->Render();
    }
    return this;
}

void PelkoImageRenderCamera::Dispose() {
    if (Engine::RenderTexture* texture = m_RT.Get()) {
        // The camera lets go of the texture before it is destroyed, so it is not left with a dead
        // target. With m_RT empty, a later InitRT makes a new one.
        if (Engine::Camera* camera = m_Camera.Get()) {
            camera->SetTargetTexture(nullptr);
        }
        Engine::Object::DestroyImmediate(texture);
    }
    m_RT.Reset();
}

}  // namespace KestinGame::Pelko
