#pragma once

#include <cstdint>
#include <string>

namespace Notification {

// One local notification of the schedule: the day group (from 0), the hour and the texts.
struct NotifInfo {
    std::int32_t Day = 0;
    std::int32_t Hour = 0;
    std::string Title;
    std::string Content;
};

}  // namespace Notification
