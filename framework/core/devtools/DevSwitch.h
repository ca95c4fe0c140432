#pragma once

namespace KavoFramWork {

// The developer switch: the setting "developer" (--developer on the command line), off by
// default. Only with it on can the developer console, the test windows and the demos be opened.
class DevSwitch {
public:
    static constexpr const char* kSetting = "developer";

    static bool IsOn();
};

}  // namespace KavoFramWork
