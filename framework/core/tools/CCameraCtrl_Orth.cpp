/*
 * Fits the camera's orthographic size to the screen. Awake records the initial size before any
 * adaptation, and ResetCamera later restores whichever size applies.
 */
#include "framework/core/tools/CCameraCtrl_Orth.h"

#include "engine/core/Runtime.h"

namespace KavoFramWork {

void CCameraCtrl_Orth::Awake() {
    m_Camera = GetComponent<Engine::Camera>();
    if (m_Camera) {
        m_InitialSize = m_Camera->GetOrthographicSize();
    }
    if (SwitchCameraAdapt()) {
        Adapt();
    }
}

void CCameraCtrl_Orth::Adapt() {
    if (haveAdapt || !m_Camera) {
        return;
    }
    haveAdapt = true;
    Engine::Vector2Int screen = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    if (aspect < kDesignAspect) {
        // At aspect 0.45 the factor is 1.25, so a size of 5 becomes 6.25.
        m_adaptSize = kDesignAspect / aspect * m_Camera->GetOrthographicSize();
        m_Camera->SetOrthographicSize(m_adaptSize);
    } else {
        // Stored on wider screens too, because ResetCamera reads m_adaptSize once haveAdapt is
        // set.
        m_adaptSize = m_InitialSize;
    }
}

void CCameraCtrl_Orth::ResetCamera() {
    if (m_Camera) {
        m_Camera->SetOrthographicSize(haveAdapt ? m_adaptSize : m_InitialSize);
    }
}

}  // namespace KavoFramWork
