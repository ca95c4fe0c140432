/*
 * Holds back the popup queue while pause requests are open, remembers the day the version popup
 * was shown, and acts on the answer to the notification prompt. The pause is a count kept here and
 * pushed to the PopManager.
 */
#include "screens/flow/PopWindowShowCtrl.h"

#include <chrono>

#include <fmt/format.h>

#include "data/manager/DataHelper.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/PopManager.h"
#include "services/bridge/SDKManager.h"

namespace PelkoParade::UI {

using KavoFramWork::GamePrefs;

void PopWindowShowCtrl::TryToPause(bool pauseStatus) {
    // Requests nest: true, true, false leaves 1 and stays paused, so each true needs its own
    // false.
    pauseCount += pauseStatus ? 1 : -1;
    CheckToPauseOrNot();
}

void PopWindowShowCtrl::CheckToPauseOrNot() {
    if (auto* pop = KavoFramWork::PopManager::Instance()) {
        pop->SetPause(pauseCount > 0);
    }
}

void PopWindowShowCtrl::OnGameMainInit() {
    // Pushes the count again, since a request made while there was no PopManager changed only the
    // count.
    CheckToPauseOrNot();
    CheckToShowNewVersionWindow();
    // Subscribes once, even if this runs again.
    if (!m_GroupConfig.IsActive()) {
        m_GroupConfig = KestinGame::GameResponse::NetLoad::onAfterFinishLoadGroupConfig.Subscribe(
            [this](const auto&) { CheckToShowNewVersionWindow(); });
    }
}

std::string PopWindowShowCtrl::TodayUtcText() {
    const auto days = std::chrono::floor<std::chrono::days>(QD::DataHelper::GetDate());
    const std::chrono::year_month_day date{days};
    // Zero padding gives each day exactly one text, so days can be compared as strings.
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

bool PopWindowShowCtrl::IsHasShownVersionUpdateWindowToday() const {
    // Any other stored date counts as not shown, so the record lapses by itself on the next day.
    const bool shown = TodayUtcText() == GamePrefs::GetString(showVersionUpdatePanelDate, "");
    Engine::Log::Info(std::string("版本升级今天已经弹出过： ") + (shown ? "True" : "False"));
    return shown;
}

void PopWindowShowCtrl::SaveToday_HasShownVersionUpdate() const {
    GamePrefs::SetString(showVersionUpdatePanelDate, TodayUtcText());
}

void PopWindowShowCtrl::OnNotificationPromptAnswer(int answer) {
    // Only answer 0 asks for the permission; any other does nothing.
    if (answer == 0) {
        SDK::SDKManager::Instance()->ApplyPermission(SDK::SDKDefine::PermissionType::Notify, nullptr);
    }
}

}  // namespace PelkoParade::UI
