/*
 * Keeps the reference to the window that a listener belongs to and hands it back.
 */
#include "framework/ui/WindowListener.h"

#include "framework/ui/BaseWindow.h"

namespace KavoFramWork {

BaseWindow* WindowListener::window() const {
    return m_window.Get();
}

void WindowListener::SetWindow(BaseWindow* window) {
    m_window = window;
}

}  // namespace KavoFramWork
