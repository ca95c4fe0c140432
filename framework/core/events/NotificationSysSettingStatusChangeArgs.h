#pragma once

namespace KestinGame {

// An event record without fields.
struct NotificationSysSettingStatusChangeArgs {};

}  // namespace KestinGame
