/*
 * Carries the data layer's requests to the bridge, the sound manager and the stored settings,
 * keeping no state. Where a singleton is fetched, a null one turns the call into a no-op or a
 * zero.
 */
#include "app/boot/PlatformLink.h"

#include "framework/ui/SoundManager.h"
#include "screens/flow/UIConfigHelper.h"
#include "services/bridge/SDKManager.h"

namespace KestinGame {

float PlatformLink::GetADBannerHeight() const {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    // Without a bridge the height is 0, so a layout reserves no room for a banner.
    return bridge != nullptr ? static_cast<float>(bridge->GetADBannerHeight()) : 0.0f;
}

void PlatformLink::PlaySound2D(const std::string& soundName, float volume) {
    if (KavoFramWork::SoundManager* sounds = KavoFramWork::SoundManager::Instance()) {
        sounds->PlaySound2D(soundName, volume);
    }
}

bool PlatformLink::GetShakeSwitch() const {
    return PelkoParade::UI::UIConfigHelper::GetShakeSwitch();
}

void PlatformLink::DeviceVibrate(int level) {
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        // The level is cast unchecked, so it must be a DeviceVibrateLevel value.
        bridge->DeviceVibrate(static_cast<SDK::SDKDefine::DeviceVibrateLevel>(level));
    }
}

}  // namespace KestinGame
