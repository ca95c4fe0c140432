#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/kernel/Subscription.h"
#include "services/bridge/NotifInfo.h"

namespace Notification {

// The local-notification schedule the server's group configuration may carry under
// "notification": day groups split by "|", each a list of hour,titleKey,contentKey triples.
// The first configuration that holds one wins. Scheduling with the system is not done here:
// creating the notifications only asks for the permission. Main thread only.
class NotificationCenter {
public:
    static constexpr const char* kNotifConfigKey = "notification";

    // Starts listening for the group configuration.
    static void Init();
    // The schedule taken, empty until one arrives.
    static const std::string& Config() { return _config; }
    // The entries of a schedule text; none for an empty text.
    static std::optional<std::vector<NotifInfo>> _ParseNotifConfig(const std::string& config);
    // Forgets the schedule and the listener (a new run, in tests).
    static void Reset();

private:
    static void _CreateNotif(const std::vector<NotifInfo>& list);

    static inline std::string _config;
    static inline KavoFramWork::Subscription s_groupConfig;
};

}  // namespace Notification
