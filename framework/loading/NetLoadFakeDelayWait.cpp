/*
 * Spends a set time waiting on behalf of a request while still ticking it each frame, so that its
 * time-out can end the wait.
 */
#include "framework/loading/NetLoadFakeDelayWait.h"

#include <utility>

#include "engine/time/Time.h"

namespace KavoFramWork {

NetLoadFakeDelayWait::NetLoadFakeDelayWait(std::shared_ptr<NetLoadRequest> loadRequest, float waitSeconds,
                                           NetLoadTimeoutInfo timeoutInfo)
    : m_LoadRequest(std::move(loadRequest)), m_WaitSeconds(waitSeconds), m_TimeoutInfo(timeoutInfo) {}

bool NetLoadFakeDelayWait::MoveNext() {
    if (!m_LoadRequest || m_LoadRequest->isAbort()) {
        return false;
    }
    m_Timer += Engine::Time::DeltaTime();
    if (m_Timer >= m_WaitSeconds) {
        return false;
    }
    // Progress 0 never counts as a rise, so no callback is called and the idle limit keeps
    // running.
    m_LoadRequest->OnTick(0.0f, m_TimeoutInfo);
    return true;
}

Engine::WaitUntil NetLoadFakeDelayWait::AsWait(std::shared_ptr<NetLoadFakeDelayWait> wait) {
    return Engine::WaitUntil{[wait = std::move(wait)] { return !wait || !wait->MoveNext(); }};
}

}  // namespace KavoFramWork
