#pragma once

#include <string>
#include <string_view>

namespace KavoFramWork {

// The framework's optional debug log: info lines with an optional local time stamp, written only
// while the debug level allows them.
class Debuger {
public:
    enum class DebugLevel { LOG = 0, WARNING = 1, ASSERT = 2, EXCEPTION = 3, ERROR = 4, MAX = 5 };

    static inline DebugLevel debugLevel = DebugLevel::LOG;
    static inline bool EnableDebugTime = false;

    // Writes the time prefix and the message to the engine's info log while the level is LOG.
    static void Log(std::string_view message);
    // "  yyyy-MM-dd HH:mm:ss:fff  " of the local time when time stamps are on; else empty.
    static std::string ProcssDataTime();
};

}  // namespace KavoFramWork
