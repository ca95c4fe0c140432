#include "framework/core/devtools/VScrollRectDemoManager.h"

#include "framework/core/devtools/DevSwitch.h"
#include "framework/core/devtools/VScrollRectDemoWindow.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

void VScrollRectDemoManager::Awake() {
    if (DevSwitch::IsOn()) {
        UIManager::Instance()->ShowWindow<VScrollRectDemoWindow>();
    }
}

}  // namespace KavoFramWork
