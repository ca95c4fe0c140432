/*
 * Keeps a cached copy of TimeCenter's time and watches it for a new local date. Initialisation
 * reads the time once and starts a routine that re-reads it about once a second and compares the
 * dates of two successive readings. A date not yet recorded in m_dateList is recorded and
 * announced. Server times go straight to TimeCenter, and the cached copy follows at the next
 * DetermineTime.
 */
#include "framework/core/tools/TimeManager.h"

#include <memory>

#include "engine/log/Log.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/TimeCenter.h"
#include "framework/core/tools/StaticTool.h"

namespace KavoFramWork {

namespace {

constexpr const char* kActiveDateCountKey = "active_date_count";

}  // namespace

void TimeManager::OnInit() {
    TimeCenter::Instance();
    StartTimeChecker();
}

TimeManager::TimePoint TimeManager::GetDate() const {
    return LocalTime::DateOf(m_curTime);
}

void TimeManager::DetermineTime() {
    m_curTime = TimeCenter::Instance()->TimeValue();
}

void TimeManager::UpdateTime(std::uint64_t secondsSince1970) {
    TimeCenter::Instance()->UpdateTime(secondsSince1970);
    if (m_IsNetTime) {
        return;
    }
    // Set before the events, so that handlers already see IsNetTime() as true and a nested
    // UpdateTime cannot raise them again.
    m_IsNetTime = true;
    using KestinGame::GameResponse;
    GameResponse::Common::onUpdateNetTime.Invoke(std::make_shared<KestinGame::UpdateNetTimeArgs>());
    GameResponse::Common::onAfterUpdateNetTime.Invoke(std::make_shared<KestinGame::UpdateNetTimeArgs>());
}

void TimeManager::StartTimeChecker() {
    // Stopping first keeps a single check routine alive when this is called repeatedly.
    StopTimeChecker();
    // CheckRoutine takes m_curTime as its starting point, so the time must be fresh before the
    // routine starts.
    DetermineTime();
    m_routine_check = StartRoutine(CheckRoutine());
}

void TimeManager::StopTimeChecker() {
    if (m_routine_check.IsRunning()) {
        StopRoutine(m_routine_check);
    }
    m_routine_check = {};
}

TimeManager::TimePoint TimeManager::AddDateCount(int count) {
    GamePrefs::SetInt(kActiveDateCountKey, GamePrefs::GetInt(kActiveDateCountKey, 0) + count);
    DetermineTime();
    return m_curTime;
}

bool TimeManager::IsExistDate(TimePoint time) const {
    for (TimePoint seen : m_dateList) {
        if (LocalTime::IsSameDate(seen, time)) {
            return true;
        }
    }
    return false;
}

Engine::Routine TimeManager::CheckRoutine() {
    TimePoint last = m_curTime;
    co_await StaticTool::GetYieldInstruction(1.0f);
    while (true) {
        DetermineTime();
        // For example, 23:59:59 followed by 00:00:00 passes the first test. If the clock is set
        // back and then crosses the same midnight again, the second test prevents a repeat.
        if (LocalTime::DateOf(m_curTime) > LocalTime::DateOf(last) && !IsExistDate(m_curTime)) {
            EnterTomorrow();
        }
        last = m_curTime;
        co_await StaticTool::GetYieldInstruction(1.0f);
    }
}

void TimeManager::EnterTomorrow() {
    // Recorded before any event goes out, so handlers that call IsExistDate already find the new
    // date.
    m_dateList.push_back(m_curTime);
    Engine::Log::Info("触发了跨天 " + LocalTime::Format(m_curTime, "yyyy-MM-dd HH:mm:ss"));
    CEventManager::Instance()->DispatchEvent(CEventType::RequestRefreshUserRecord);
    using KestinGame::GameResponse;
    GameResponse::Common::onEnterTomorrow.Invoke(
        std::make_shared<KestinGame::EnterTomorrowArgs>(KestinGame::EnterTomorrowArgs{m_curTime}));
    GameResponse::Common::onAfterEnterTomorrow.Invoke(
        std::make_shared<KestinGame::EnterTomorrowArgs>(KestinGame::EnterTomorrowArgs{m_curTime}));
}

}  // namespace KavoFramWork
