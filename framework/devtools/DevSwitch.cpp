/*
 * Reads the developer flag from the runtime's settings and counts as off while no runtime exists.
 */
#include "framework/devtools/DevSwitch.h"

#include "engine/core/Runtime.h"

namespace KavoFramWork {

bool DevSwitch::IsOn() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->GetSettings().GetFlag(kSetting);
}

}  // namespace KavoFramWork
