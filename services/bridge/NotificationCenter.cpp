/*
 * Waits for the group configuration, parses the notification schedule in it and then asks the
 * bridge for the notification permission. Init subscribes the handler, and the static _config
 * remembers the text that was taken. Reset drops the subscription and clears that text, so a later
 * Init can take a configuration again.
 */
#include "services/bridge/NotificationCenter.h"

#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "services/TextParts.h"
#include "services/bridge/SDKManager.h"
#include "services/seams/ServiceData.h"

namespace Notification {

void NotificationCenter::Init() {
    s_groupConfig = KestinGame::GameResponse::NetLoad::onFinishLoadGroupConfig.Subscribe(
        [](const std::shared_ptr<KestinGame::FinishLoadGroupConfigArgs>& args) {
            // Once a non-empty text has been taken, later events are ignored.
            if (!_config.empty() || !args) {
                return;
            }
            auto found = args->globalConfig.find(kNotifConfigKey);
            if (found == args->globalConfig.end()) {
                return;
            }
            _config = found->second;
            if (std::optional<std::vector<NotifInfo>> list = _ParseNotifConfig(_config)) {
                _CreateNotif(*list);
            }
        });
}

void NotificationCenter::Reset() {
    s_groupConfig = {};
    _config.clear();
}

std::optional<std::vector<NotifInfo>> NotificationCenter::_ParseNotifConfig(const std::string& config) {
    if (config.empty()) {
        return std::nullopt;
    }
    std::vector<NotifInfo> list;
    std::vector<std::string> days = KestinGame::TextParts::Split(config, '|');
    // The position between the bars is the day: "9,a,b|18,c,d" gives day 0 at hour 9 and day 1 at
    // hour 18, with a to d looked up as localization keys.
    for (std::size_t day = 0; day < days.size(); ++day) {
        std::vector<std::string> items = KestinGame::TextParts::Split(days[day], ',');
        // Items come in threes of hour, title and content. A malformed group is skipped whole, but
        // still uses up its day number.
        if (items.size() % 3 != 0) {
            continue;
        }
        for (std::size_t i = 0; i + 2 < items.size(); i += 3) {
            // An hour that does not parse drops only its own three items.
            if (std::optional<int> hour = KestinGame::TextParts::ParseInt(items[i])) {
                list.push_back({static_cast<std::int32_t>(day), *hour,
                                KestinGame::ServiceData::GetLocalizationText(items[i + 1]),
                                KestinGame::ServiceData::GetLocalizationText(items[i + 2])});
            }
        }
    }
    return list;
}

void NotificationCenter::_CreateNotif(const std::vector<NotifInfo>&) {
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        bridge->ApplyPermission(SDK::SDKDefine::PermissionType::Notify, nullptr);
    }
}

}  // namespace Notification
