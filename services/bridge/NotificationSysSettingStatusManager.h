#pragma once

#include <vector>

#include "engine/platform/Application.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame {

// Follows the system's notification switch on the iPhone: once the data is up it asks after the
// push manager has its answer, and again on each return from the background (the two pause
// events of one return count once). Elsewhere it listens to nothing. Main thread only.
class NotificationSysSettingStatusManager final
    : public KavoFramWork::Singleton<NotificationSysSettingStatusManager> {
public:
    static constexpr float kResumeGapSeconds = 0.2f;

    bool AllowNotification() const { return allowNotification; }
    void UpdateNotificationStatus();
    bool CanGetPushPermission() const;
    bool CanShowNotificationUI() const { return CanGetPushPermission() && !allowNotification; }
    // Listens as on that platform (the engine's when made).
    void Listen(Engine::RuntimePlatform platform);
    void OnDataInitFinish();
    void OnPause(bool paused);

protected:
    void OnInit() override { Listen(Engine::Application::GetPlatform()); }

private:
    friend class KavoFramWork::Singleton<NotificationSysSettingStatusManager>;
    NotificationSysSettingStatusManager() = default;
    bool IsIPhone() const { return m_platform == Engine::RuntimePlatform::IPhonePlayer; }

    bool allowNotification = true;
    float lastPauseTime = 0.0f;
    bool m_isDataInitFinish = false;
    Engine::RuntimePlatform m_platform = Engine::RuntimePlatform::LinuxPlayer;
    std::vector<KavoFramWork::Subscription> m_subscriptions;
};

}  // namespace KestinGame
