#include "framework/ui/UICamera.h"

#include "engine/ui/UISystem.h"

namespace KavoFramWork {

void UICamera::Awake() {
    if (!m_CurrentCamera) {
        m_CurrentCamera = GetComponent<Engine::Camera>();
    }
    Engine::Camera* camera = m_CurrentCamera.Get();
    if (camera == nullptr) {
        return;
    }
    Engine::Ref<UICamera> self(this);
    m_HookedCamera = camera;
    m_PreRenderId = camera->AddPreRenderCallback([self](Engine::Camera&) {
        if (self) {
            self->OnCameraPreRender();
        }
    });
    m_PostRenderId = camera->AddPostRenderCallback([self](Engine::Camera&) {
        if (self) {
            self->OnCameraPostRender();
        }
    });
}

void UICamera::Start() {
    Engine::Vector2Int screen = Engine::UISystem::Get().GetScreenSize();
    m_LastScreenWidth = screen.x;
    m_LastScreenHeight = screen.y;
}

void UICamera::SetUsePostprocessRT(bool use) {
    if (use == m_UsePostprocessRT) {
        return;
    }
    m_UsePostprocessRT = use;
    if (!use && m_CurrentCamera && m_CameraRT && m_CurrentCamera->GetTargetTexture() == m_CameraRT.Get()) {
        m_CurrentCamera->SetTargetTexture(nullptr);
    }
}

void UICamera::OnCameraPreRender() {
    onPreRenderCallback.Invoke(this);
    if (!m_UsePostprocessRT || !m_CurrentCamera) {
        return;
    }
    if (!m_CameraRT) {
        Engine::Vector2Int screen = Engine::UISystem::Get().GetScreenSize();
        m_LastScreenWidth = screen.x;
        m_LastScreenHeight = screen.y;
        m_CameraRT = Engine::RenderTexture::Create(m_LastScreenWidth, m_LastScreenHeight, 0, "UICameraRT");
    }
    m_CurrentCamera->SetTargetTexture(m_CameraRT.Get());
}

void UICamera::OnCameraPostRender() {
    if (m_UsePostprocessRT && m_CameraRT) {
        onPostprocessCallback.Invoke(m_CameraRT.Get());
    }
}

void UICamera::ReleaseTexture() {
    if (Engine::RenderTexture* texture = m_CameraRT.Get()) {
        Engine::Object::Destroy(texture);
    }
    m_CameraRT.Reset();
}

void UICamera::OnDestroy() {
    if (Engine::Camera* camera = m_HookedCamera.Get()) {
        camera->RemoveRenderCallback(m_PreRenderId);
        camera->RemoveRenderCallback(m_PostRenderId);
    }
    ReleaseTexture();
}

}  // namespace KavoFramWork
