/*
 * Opens the daily reward once per calendar day by comparing the saved date of the last showing
 * with the game clock's date. Load reads or creates the record and derives the status, and
 * OnShowDailyReward closes it and stores the time. That time is the one taken by the last
 * UpdateRewardStatusData, not a fresh clock reading, so the status and the stored date belong to
 * the same moment.
 */
#include "data/player/DailyRewardDataProxy.h"

#include "data/manager/DataEvents.h"
#include "engine/log/Log.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/tools/TimeManager.h"

namespace PelkoParade::QD {

namespace {

// The universal sortable form, "yyyy-MM-dd HH:mm:ssZ".
std::string Sortable(const DateTime& time) {
    // The offsets rely on ToText giving month, day, year and then the time: "03/09/2024 08:05:00"
    // becomes "2024-03-09 08:05:00Z". The tail from index 10 brings its own space.
    std::string text = time.ToText();
    return text.substr(6, 4) + "-" + text.substr(0, 2) + "-" + text.substr(3, 2) + text.substr(10) + "Z";
}

}  // namespace

std::string DailyRewardDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("DailyRewardData");
}

void DailyRewardDataProxy::Load() {
    m_saveData = ReadSaveFile<DailyRewardSaveData>();
    if (m_saveData) {
        CheckDataVersion();
    } else {
        m_saveData = std::make_unique<DailyRewardSaveData>();
    }
    UpdateRewardStatusData();
    m_isDone = true;
}

bool DailyRewardDataProxy::UpdateRewardStatusData() {
    daliyRewardStatus.time = DateTime::FromTimePoint(KavoFramWork::TimeManager::Instance()->GetDate());
    // Only the dates count: shown at 23:50 yesterday is open at 00:10 today, while a clock set
    // back to an earlier day gives Got.
    DaliyRewardStatus status = m_saveData->lastShowRewardTime.Date() < daliyRewardStatus.time.Date()
                                   ? DaliyRewardStatus::NoGet
                                   : DaliyRewardStatus::Got;
    bool changed = status != daliyRewardStatus.status;
    daliyRewardStatus.status = status;
    return changed;
}

bool DailyRewardDataProxy::OnShowDailyReward() {
    if (daliyRewardStatus.status == DaliyRewardStatus::Got) {
        return false;
    }
    RecordShowRewardTime(daliyRewardStatus.time);
    // Closed before the event goes out, so a handler that reads the status already sees Got.
    daliyRewardStatus.status = DaliyRewardStatus::Got;
    SendStatusChangedEvent();
    return true;
}

void DailyRewardDataProxy::RecordShowRewardTime(const DateTime& time) {
    // An equal time also counts as not later: it is logged and nothing is saved.
    if (m_saveData->lastShowRewardTime < time) {
        m_saveData->lastShowRewardTime = time;
        Save(0);
        return;
    }
    Engine::Log::Warning("更新上次领奖时间错误，lastTime:" + Sortable(m_saveData->lastShowRewardTime) +
                         ",updateTime:" + Sortable(time));
}

void DailyRewardDataProxy::SendStatusChangedEvent() const {
    DataEvents::Raise(KestinGame::GameResponse::Data::onDailyRewardStatusChanged);
}

}  // namespace PelkoParade::QD
