#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "framework/loading/NetLoadRequest.h"
#include "framework/loading/NetLoadTimeoutInfo.h"

namespace KavoFramWork {

// A wait of a fixed number of game seconds that keeps a request's time-out ticking: it ends
// early when the request is aborted (also by its own time-out).
class NetLoadFakeDelayWait {
public:
    // A wait of waitSeconds that ticks the request under the time-out.
    NetLoadFakeDelayWait(std::shared_ptr<NetLoadRequest> loadRequest, float waitSeconds,
                         NetLoadTimeoutInfo timeoutInfo);

    // One frame's step; false once the wait is over.
    bool MoveNext();
    // The wait yields no value.
    const void* Current() const { return nullptr; }
    // Resetting does nothing.
    void Reset() {}
    // A wait a routine can co_await: one step per frame until it is over.
    static Engine::WaitUntil AsWait(std::shared_ptr<NetLoadFakeDelayWait> wait);

private:
    std::shared_ptr<NetLoadRequest> m_LoadRequest;
    float m_WaitSeconds;
    NetLoadTimeoutInfo m_TimeoutInfo;
    float m_Timer = 0.0f;
};

}  // namespace KavoFramWork
