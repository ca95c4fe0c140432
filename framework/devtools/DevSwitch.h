#pragma once

#include "framework/devtools/DevToolsModule.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

// The developer switch: the setting "developer" (--developer on the command line), off by
// default. Only with it on can the developer console, the test windows and the demos be opened.
class DevSwitch {
public:
    static constexpr const char* kSetting = "developer";

    static bool IsOn();
    // Shows window class T with the switch on, the developer windows' template types registered
    // first; null (nothing shown) with it off.
    template <class T>
    static T* ShowWindow() {
        if (!IsOn()) {
            return nullptr;
        }
        RegisterDevToolsModule();
        return UIManager::Instance()->ShowWindow<T>();
    }
};

}  // namespace KavoFramWork
