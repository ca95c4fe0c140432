#pragma once

#include <string>

#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// The developer console's host: with the developer switch on, F12 opens and closes the console
// window, and the console invokes options by name; with it off, nothing opens and nothing runs.
class DevConsoleManager final : public SceneSingleton<DevConsoleManager> {
public:
    // Opens the console; false with the developer switch off.
    bool OpenConsole();
    void HideConsole();
    bool IsConsoleShown() const;
    // Runs the named action; false with the switch off or for no such action.
    bool Invoke(const std::string& option);
    // Sets the named number within its range; false with the switch off or for no such number.
    bool SetNumber(const std::string& option, float value);

protected:
    void Update() override;
};

}  // namespace KavoFramWork
