#pragma once

#include "framework/ui/UIManager.h"

namespace KavoFramWork {

// The developer switch: the setting "developer" (--developer on the command line), off by
// default. Only with it on can the developer console, the test windows and the demos be opened.
class DevSwitch {
public:
    static constexpr const char* kSetting = "developer";

    static bool IsOn();
    // Shows window class T with the switch on; null (nothing shown) with it off.
    template <class T>
    static T* ShowWindow() {
        return IsOn() ? UIManager::Instance()->ShowWindow<T>() : nullptr;
    }
};

}  // namespace KavoFramWork
