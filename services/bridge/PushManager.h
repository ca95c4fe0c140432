#pragma once

#include "framework/core/kernel/Singleton.h"

namespace KestinGame {

// Whether the player allows notifications, asked of the bridge once when made, and whether the
// permission was ever asked for ("_IsAlreadyRequestPushPermission"). Main thread only.
class PushManager final : public KavoFramWork::Singleton<PushManager> {
public:
    enum class CheckIsAllowNotificationState : int { WaitResult = 0, Allow = 1, NotAllow = 2 };

    static constexpr const char* kRequestedKey = "_IsAlreadyRequestPushPermission";

    void CheckNotification();
    CheckIsAllowNotificationState GetCheckIsAllowNotificationState() const {
        return m_CheckIsAllowNotificationState;
    }
    static bool IsAlreadyRequestPushPermission();
    static void SetAlreadyRequestPushPermission(bool requested);
    // Only on the iPhone, never asked before and not allowed.
    bool ShouldRequestPushPermission() const;

protected:
    void OnInit() override { CheckNotification(); }

private:
    friend class KavoFramWork::Singleton<PushManager>;
    PushManager() = default;

    CheckIsAllowNotificationState m_CheckIsAllowNotificationState = CheckIsAllowNotificationState::WaitResult;
};

}  // namespace KestinGame
