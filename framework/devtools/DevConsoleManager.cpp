/*
 * Toggles the console window with a key and lets callers run or set a developer option by name.
 * Opening goes through DevSwitch, while hiding and the shown test ask UIManager directly. Options
 * are looked up in the current DevOptions at the time of the call, and the first entry matching
 * both name and kind is used.
 */
#include "framework/devtools/DevConsoleManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "framework/devtools/DevConsoleWindow.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

bool DevConsoleManager::OpenConsole() {
    return DevSwitch::ShowWindow<DevConsoleWindow>() != nullptr;
}

void DevConsoleManager::HideConsole() {
    // Fetched without creating it, so hiding a console does not bring a UI manager into being just
    // to find nothing to hide.
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow<DevConsoleWindow>(true);
    }
}

bool DevConsoleManager::IsConsoleShown() const {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    return manager != nullptr && manager->IsWindowShown<DevConsoleWindow>();
}

bool DevConsoleManager::Invoke(const std::string& option) {
    if (!DevSwitch::IsOn()) {
        return false;
    }
    for (const DevOptionInfo& info : DevOptions::Current().GetOptions()) {
        // The kind is tested as well because invoke is meant for actions; a number or text of the
        // same name is passed over.
        if (info.name == option && info.kind == DevOptionInfo::Kind::Action) {
            info.invoke();
            return true;
        }
    }
    return false;
}

bool DevConsoleManager::SetNumber(const std::string& option, float value) {
    if (!DevSwitch::IsOn()) {
        return false;
    }
    for (const DevOptionInfo& info : DevOptions::Current().GetOptions()) {
        if (info.name == option && info.kind == DevOptionInfo::Kind::Number) {
            // Out-of-range values are pulled to the nearest limit and still count as success: 12
            // in a range of 0 to 10 sets 10 and returns true.
            info.setNumber(
                std::clamp(value, static_cast<float>(info.range.Min), static_cast<float>(info.range.Max)));
            return true;
        }
    }
    return false;
}

void DevConsoleManager::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::F12) || !DevSwitch::IsOn()) {
        return;
    }
    if (IsConsoleShown()) {
        HideConsole();
    } else {
        OpenConsole();
    }
}

}  // namespace KavoFramWork
