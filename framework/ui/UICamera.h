#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/kernel/Action.h"

namespace KavoFramWork {

// The component on the UI camera: it tells its subscribers just before the camera draws, and can
// have the camera draw into an off-screen texture of the screen's size that it then hands out.
class UICamera final : public Engine::Behaviour {
public:
    using PreRenderHandler = Action<UICamera*>::Handler;
    using PostprocessHandler = Action<Engine::RenderTexture*>::Handler;

    Engine::Camera* currentCamera() const { return m_CurrentCamera.Get(); }
    bool usePostprocessRT() const { return m_UsePostprocessRT; }
    // Switching it off sends the camera back to the screen.
    void SetUsePostprocessRT(bool use);
    // The off-screen texture, once a frame has needed it.
    Engine::RenderTexture* GetCameraRT() const { return m_CameraRT.Get(); }

    void AddPreRenderCallback(const PreRenderHandler& handler) { onPreRenderCallback.Add(handler); }
    void RemovePreRenderCallback(const PreRenderHandler& handler) { onPreRenderCallback.Remove(handler); }
    void AddPostprocessCallback(const PostprocessHandler& handler) { onPostprocessCallback.Add(handler); }
    void RemovePostprocessCallback(const PostprocessHandler& handler) {
        onPostprocessCallback.Remove(handler);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCameraPreRender();
    void OnCameraPostRender();
    void ReleaseTexture();

    Engine::Ref<Engine::Camera> m_CurrentCamera;
    bool m_UsePostprocessRT = false;
    int m_LastScreenWidth = 0;
    int m_LastScreenHeight = 0;
    Engine::Ref<Engine::RenderTexture> m_CameraRT;
    Action<UICamera*> onPreRenderCallback;
    Action<Engine::RenderTexture*> onPostprocessCallback;
    Engine::Ref<Engine::Camera> m_HookedCamera;
    std::uint64_t m_PreRenderId = 0;
    std::uint64_t m_PostRenderId = 0;
};

}  // namespace KavoFramWork
