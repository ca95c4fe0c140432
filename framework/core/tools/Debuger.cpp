/*
 * Log drops a message once debugLevel rises above LOG, and otherwise puts the text of
 * ProcssDataTime before it, which is empty unless EnableDebugTime is set.
 */
#include "framework/core/tools/Debuger.h"

#include <chrono>

#include "engine/log/Log.h"
#include "framework/core/persistence/LocalTime.h"

namespace KavoFramWork {

void Debuger::Log(std::string_view message) {
    if (debugLevel > DebugLevel::LOG) {
        return;
    }
    Engine::Log::Info(ProcssDataTime() + std::string(message));
}

std::string Debuger::ProcssDataTime() {
    if (!EnableDebugTime) {
        return {};
    }
    return "  " + LocalTime::Format(std::chrono::system_clock::now(), "yyyy-MM-dd HH:mm:ss:fff") + "  ";
}

}  // namespace KavoFramWork
