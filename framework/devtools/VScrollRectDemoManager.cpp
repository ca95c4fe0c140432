/*
 * Shows the list demo window through DevSwitch from Awake and keeps no state.
 */
#include "framework/devtools/VScrollRectDemoManager.h"

#include "framework/devtools/DevSwitch.h"
#include "framework/devtools/VScrollRectDemoWindow.h"

namespace KavoFramWork {

void VScrollRectDemoManager::Awake() {
    DevSwitch::ShowWindow<VScrollRectDemoWindow>();
}

}  // namespace KavoFramWork
