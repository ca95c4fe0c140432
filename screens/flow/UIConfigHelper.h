#pragma once

namespace PelkoParade::UI {

// The stored switches of the settings: sound and vibration in the preference store, multi-select
// in the jigsaw controller. The setters write the preference only; it flushes at the next save
// point.
class UIConfigHelper {
public:
    static constexpr const char* kSoundSwitchKey = "PlaySoundStatus";
    static constexpr const char* kShakeSwitchKey = "ShakeSwitchStatus";

    // The sound switch: preference "PlaySoundStatus", on by default.
    static bool GetSoundSwitch();
    static void SetSoundSwitch(bool status);
    // The vibration switch: preference "ShakeSwitchStatus", on by default, always off on a tablet.
    static bool GetShakeSwitch();
    static void SetShakeSwitch(bool status);
    // The jigsaw controller's multi-select switch; false without the controller.
    static bool GetMultiSwitch();
    // Sets it on the controller, which stores it; nothing without the controller.
    static void SetMultiSwitch(bool status);
};

}  // namespace PelkoParade::UI
