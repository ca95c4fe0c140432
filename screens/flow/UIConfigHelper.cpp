#include "screens/flow/UIConfigHelper.h"

#include "framework/core/persistence/GamePrefs.h"

namespace PelkoParade::UI {

bool UIConfigHelper::GetSoundSwitch() {
    return KavoFramWork::GamePrefs::GetBool(kSoundSwitchKey, true);
}

}  // namespace PelkoParade::UI
