/*
 * Opens the list demo as soon as the component awakes; the window pointer is not kept.
 */
#include "framework/core/devtools/VScrollRectDemoManager.h"

#include "framework/core/devtools/DevSwitch.h"
#include "framework/core/devtools/VScrollRectDemoWindow.h"

namespace KavoFramWork {

void VScrollRectDemoManager::Awake() {
    DevSwitch::ShowWindow<VScrollRectDemoWindow>();
}

}  // namespace KavoFramWork
