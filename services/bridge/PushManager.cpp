/*
 * Asks the bridge whether notifications are allowed and keeps the answer in memory, while the fact
 * that the permission was requested is stored in the preferences. ShouldRequestPushPermission
 * combines the two.
 */
#include "services/bridge/PushManager.h"

#include "engine/platform/Application.h"
#include "framework/core/persistence/GamePrefs.h"
#include "services/bridge/SDKManager.h"

namespace KestinGame {

void PushManager::CheckNotification() {
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    if (bridge == nullptr) {
        return;
    }
    bridge->CheckIsAllowNotification([this](bool allowed) {
        m_CheckIsAllowNotificationState =
            allowed ? CheckIsAllowNotificationState::Allow : CheckIsAllowNotificationState::NotAllow;
        // An allowed answer marks the permission as requested, so if a later run finds
        // notifications switched off, ShouldRequestPushPermission still returns false.
        if (allowed && !IsAlreadyRequestPushPermission()) {
            SetAlreadyRequestPushPermission(true);
        }
    });
}

bool PushManager::IsAlreadyRequestPushPermission() {
    return KavoFramWork::GamePrefs::GetBool(kRequestedKey, false);
}

void PushManager::SetAlreadyRequestPushPermission(bool requested) {
    KavoFramWork::GamePrefs::SetBool(kRequestedKey, requested);
}

bool PushManager::ShouldRequestPushPermission() const {
    // While the state is WaitResult this is false, so an answer must arrive first.
    return Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer &&
           !IsAlreadyRequestPushPermission() &&
           m_CheckIsAllowNotificationState == CheckIsAllowNotificationState::NotAllow;
}

}  // namespace KestinGame
