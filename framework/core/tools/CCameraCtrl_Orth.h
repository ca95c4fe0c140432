#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace KavoFramWork {

// Keeps the full width of a 9:16 portrait view visible with the orthographic camera on the same
// object: on narrower screens it enlarges the camera's size. Subclasses decide whether to adapt.
class CCameraCtrl_Orth : public Engine::Behaviour {
public:
    static constexpr float kDesignAspect = 0.5625f;

    Engine::Camera* paintCamera() const { return m_Camera.Get(); }
    // Adapts the camera to the screen once; later calls change nothing.
    virtual void Adapt();
    // Puts the camera back to the adapted size (the initial size before any adaptation).
    virtual void ResetCamera();

protected:
    // Whether to adapt when the component is created; no in the base.
    virtual bool SwitchCameraAdapt() { return false; }
    void Awake() override;

    Engine::Ref<Engine::Camera> m_Camera;
    float m_InitialSize = 0.0f;

private:
    float m_adaptSize = 0.0f;
    bool haveAdapt = false;
};

}  // namespace KavoFramWork
