/*
 * Counts registered timers down each frame and dispatches their bus events; the one-second timer
 * comes back through the bus to OnTickSecond, which raises onSecondTick. One-off delays run as
 * routines outside the timer list, so RemoveLoopTimer does not cancel them.
 */
#include "framework/core/events/TimeEventManager.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/GameResponse.h"

namespace KavoFramWork {

void TimeEventManager::OnInit() {
    RegistLoopTimer(CEventType::Tick_Second, kSecondTickPeriod);
    CEventManager::Instance()->RegistEvent(CEventType::Tick_Second,
                                           EventHandler::Bind(this, &TimeEventManager::OnTickSecond));
}

void TimeEventManager::OnDestroy() {
    // Bound to the same object and method as in OnInit, to name the handler being removed.
    CEventManager::Instance()->RemoveEvent(CEventType::Tick_Second,
                                           EventHandler::Bind(this, &TimeEventManager::OnTickSecond));
}

void TimeEventManager::RegistLoopTimer(CEventType eventType, float periodMs) {
    LoopTimerArgs timer{eventType, periodMs, periodMs};
    auto found = std::find_if(_timerList.begin(), _timerList.end(),
                              [eventType](const LoopTimerArgs& t) { return t.eventType == eventType; });
    // Replacing keeps one timer per event, so RemoveLoopTimer has at most one to find.
    if (found != _timerList.end()) {
        *found = timer;
    } else {
        _timerList.push_back(timer);
    }
}

void TimeEventManager::RemoveLoopTimer(CEventType eventType) {
    auto found = std::find_if(_timerList.begin(), _timerList.end(),
                              [eventType](const LoopTimerArgs& t) { return t.eventType == eventType; });
    if (found != _timerList.end()) {
        _timerList.erase(found);
    }
}

void TimeEventManager::DelayProc(CEventType eventType, int delayMs) {
    StartRoutine(DelayRoutine(eventType, delayMs));
}

void TimeEventManager::Update() {
    float stepMs = Engine::Time::DeltaTime() * 1000.0f;
    // By index: a dispatched handler may register or remove timers.
    for (std::size_t i = 0; i < _timerList.size(); ++i) {
        _timerList[i].lessTimeMinSec -= stepMs;
        if (_timerList[i].lessTimeMinSec < 0.0f) {
            // Copied first, because the handler may change the list and move or erase this entry.
            CEventType eventType = _timerList[i].eventType;
            CEventManager::Instance()->DispatchEvent(eventType);
            // If the handler removed this timer, slot i may be gone or hold another one, which
            // must not receive the extra period.
            if (i < _timerList.size() && _timerList[i].eventType == eventType) {
                // Adding keeps the overrun: with a 1000 ms period, 10 ms left and a 16 ms step
                // give -6, then 994. After a long frame the missed ticks follow one per frame.
                _timerList[i].lessTimeMinSec += _timerList[i].timeMinSec;
            }
        }
    }
}

void TimeEventManager::OnTickSecond(IEventData*) {
    if (KestinGame::GameResponse::Common::onSecondTick.HasSubscribers()) {
        KestinGame::GameResponse::Common::onSecondTick.Invoke();
    }
}

Engine::Routine TimeEventManager::DelayRoutine(CEventType eventType, int delayMs) {
    co_await Engine::WaitForSeconds{static_cast<float>(delayMs) * 0.001f};
    CEventManager::Instance()->DispatchEvent(eventType);
}

}  // namespace KavoFramWork
