#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on; with switch-off allowed, all may be off.
class ToggleGroup final : public Behaviour {
public:
    bool GetAllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the other toggles off (the toggle turned on).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    // The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

protected:
    void OnDestroy() override;

private:
    std::vector<Toggle*> m_Toggles;
    bool m_AllowSwitchOff = false;
};

}  // namespace Engine
