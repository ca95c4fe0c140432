/*
 * Keeps one handler registered on the UI camera and remembers both, so that removal reaches the
 * same camera with the same handler.
 */
#include "framework/ui/UIPreRenderHook.h"

#include "framework/ui/UIManager.h"

namespace KavoFramWork {

void UIPreRenderHook::Attach(UICamera::PreRenderHandler handler) {
    // Without this, a second Attach would overwrite the stored pair and leave the earlier handler
    // registered.
    Detach();
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    UICamera* camera = manager != nullptr ? manager->uiCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    m_Camera = camera;
    m_Handler = std::move(handler);
    camera->AddPreRenderCallback(m_Handler);
}

void UIPreRenderHook::Detach() {
    if (UICamera* camera = m_Camera.Get()) {
        camera->RemovePreRenderCallback(m_Handler);
    }
    m_Camera.Reset();
    m_Handler = {};
}

}  // namespace KavoFramWork
