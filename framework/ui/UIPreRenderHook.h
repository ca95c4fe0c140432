#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UICamera.h"

namespace KavoFramWork {

// One handler on the pre-render callback of the window manager's UI camera, taken off the same
// camera again. Attaching without a window manager or UI camera does nothing.
class UIPreRenderHook {
public:
    UIPreRenderHook() = default;
    UIPreRenderHook(const UIPreRenderHook&) = delete;
    UIPreRenderHook& operator=(const UIPreRenderHook&) = delete;
    ~UIPreRenderHook() { Detach(); }

    void Attach(UICamera::PreRenderHandler handler);
    void Detach();
    bool IsAttached() const { return static_cast<bool>(m_Camera); }

private:
    Engine::Ref<UICamera> m_Camera;
    UICamera::PreRenderHandler m_Handler;
};

}  // namespace KavoFramWork
