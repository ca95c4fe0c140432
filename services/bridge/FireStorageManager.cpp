/*
 * Formats the game clock's date and compares the major number of a version with that of the app.
 * The member test passes the running app's version to the static one, which does the comparing.
 */
#include "services/bridge/FireStorageManager.h"

#include <fmt/format.h>
#include <sstream>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/TimeCenter.h"
#include "services/TextParts.h"

namespace KestinGame {

namespace {

// getline gives no part after a final dot, so "1.2." has two parts, while "1..2" has three with an
// empty one in the middle.
std::vector<std::string> Parts(const std::string& version) {
    std::vector<std::string> parts;
    std::istringstream stream(version);
    for (std::string part; std::getline(stream, part, '.');) {
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

std::string FireStorageManager::_GetCustomDateFormate() const {
    KavoFramWork::TimeCenter* clock = KavoFramWork::TimeCenter::Instance();
    // The system clock stands in when there is no TimeCenter instance.
    auto now = clock != nullptr ? clock->TimeValue() : std::chrono::system_clock::now();
    KavoFramWork::LocalTime::Fields fields = KavoFramWork::LocalTime::Split(now);
    return fmt::format("{0}_{1}_{2}", fields.year, fields.month, fields.day);
}

bool FireStorageManager::_CheckSendCondition(const std::string& version) const {
    return CheckSendCondition(version, Engine::Application::GetVersion());
}

bool FireStorageManager::CheckSendCondition(const std::string& version, const std::string& appVersion) {
    std::vector<std::string> mine = Parts(version);
    std::vector<std::string> app = Parts(appVersion);
    if (version.empty() || appVersion.empty() || mine.size() < 3 || app.size() < 3) {
        return false;
    }
    // Only the first parts count: "1.9.9" against "2.0.0" is true, "2.0.0" against "2.5.0" false.
    // A part that ParseInt does not accept counts as 0.
    return TextParts::ParseInt(mine[0]).value_or(0) < TextParts::ParseInt(app[0]).value_or(0);
}

}  // namespace KestinGame
