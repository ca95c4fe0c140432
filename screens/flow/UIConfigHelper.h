#pragma once

namespace PelkoParade::UI {

// The stored switches of the settings.
class UIConfigHelper {
public:
    static constexpr const char* kSoundSwitchKey = "PlaySoundStatus";

    // The sound switch: preference "PlaySoundStatus", on by default.
    static bool GetSoundSwitch();
};

}  // namespace PelkoParade::UI
