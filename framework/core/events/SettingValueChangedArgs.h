#pragma once

namespace KestinGame {

// A switch of the settings window changed.
struct SettingValueChangedArgs {
    enum class SettingType : int { shake = 0, sound = 1, multiSelect = 2 };

    SettingType settingType = SettingType::shake;
    bool switchStatus = false;
};

}  // namespace KestinGame
