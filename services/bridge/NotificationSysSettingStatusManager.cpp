/*
 * Keeps a flag of whether the system allows notifications and announces every answer as an event.
 * Listen hooks the data-ready and pause events on the iPhone; the first starts a routine that
 * waits for the push manager to leave WaitResult, the others ask again on a return. Both paths end
 * in UpdateNotificationStatus, which does nothing until the data-ready event has been seen.
 */
#include "services/bridge/NotificationSysSettingStatusManager.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/time/Time.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/core/kernel/RoutineController.h"
#include "services/bridge/PushManager.h"
#include "services/bridge/SDKManager.h"

namespace KestinGame {

// The list is emptied before the platform test, so a second call does not add a second set of
// subscriptions, and a call for another platform leaves none.
void NotificationSysSettingStatusManager::Listen(Engine::RuntimePlatform platform) {
    m_platform = platform;
    m_subscriptions.clear();
    if (!IsIPhone()) {
        return;
    }
    m_subscriptions.push_back(
        GameResponse::Common::onDataInitFinish.Subscribe([this](const auto&) { OnDataInitFinish(); }));
    m_subscriptions.push_back(KavoFramWork::GameSystem::onApplicationPauseCallback.Subscribe(
        [this](bool paused) { OnPause(paused); }));
    m_subscriptions.push_back(KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Subscribe(
        [this](bool paused) { OnPause(paused); }));
}

void NotificationSysSettingStatusManager::OnDataInitFinish() {
    m_isDataInitFinish = true;
    // The closure is a temporary that is gone after this statement, while the routine runs on over
    // later frames. A captured this would dangle, so both singletons are looked up afresh.
    KavoFramWork::RoutineController::DoRoutine([]() -> Engine::Routine {
        for (;;) {
            PushManager* push = PushManager::InstanceNotAutoCreate();
            // A push manager that does not exist yet counts as no answer: the loop tries again in
            // the next frame.
            if (push != nullptr && push->GetCheckIsAllowNotificationState() !=
                                       PushManager::CheckIsAllowNotificationState::WaitResult) {
                if (auto* manager = NotificationSysSettingStatusManager::InstanceNotAutoCreate()) {
                    manager->UpdateNotificationStatus();
                }
                co_return;
            }
            co_await Engine::NextFrame{};
        }
    }());
}

void NotificationSysSettingStatusManager::OnPause(bool paused) {
    Engine::Log::Info(std::string("NotificationSysSettingStatusManager: pause ") +
                      (paused ? "true" : "false"));
    float now = Engine::Time::GetTime();
    // Only an accepted return stores its time. With returns at 10.0 and 10.0 s, the first passes
    // (10.0 - 0 > 0.2) and the second stops (0 > 0.2 fails). A pause never moves the time.
    if (!paused && now - lastPauseTime > kResumeGapSeconds) {
        lastPauseTime = now;
        UpdateNotificationStatus();
    }
}

void NotificationSysSettingStatusManager::UpdateNotificationStatus() {
    if (!m_isDataInitFinish) {
        return;
    }
    Engine::Log::Info("NotificationSysSettingStatusManager: platform " +
                      std::to_string(static_cast<int>(m_platform)));
    if (!IsIPhone()) {
        return;
    }
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        bridge->CheckIsAllowNotification([this](bool allowed) {
            Engine::Log::Info(std::string("NotificationSysSettingStatusManager: allowed ") +
                              (allowed ? "true" : "false"));
            // The flag is set before the event so that listeners read the new value. The event is
            // raised even when the answer is the same as before.
            allowNotification = allowed;
            GameResponse::Data::onNotificationSysSettingStatusChanged.Invoke(
                std::make_shared<NotificationSysSettingStatusChangeArgs>());
        });
    }
}

bool NotificationSysSettingStatusManager::CanGetPushPermission() const {
    if (!IsIPhone()) {
        return false;
    }
    PushManager* push = PushManager::InstanceNotAutoCreate();
    // Without a push manager this is true. With one, the permission must have been requested and
    // its answer must have arrived, whichever way it went.
    return push == nullptr || (PushManager::IsAlreadyRequestPushPermission() &&
                               push->GetCheckIsAllowNotificationState() !=
                                   PushManager::CheckIsAllowNotificationState::WaitResult);
}

}  // namespace KestinGame
