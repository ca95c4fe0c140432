/*
 * Hands an injected pause or resume to the runtime, then an injected quit, each once; a pause
 * matching the current state is dropped.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Runtime.h"

namespace Engine {

void HeadlessPlatform::PumpEvents(Runtime& runtime) {
    if (m_PendingPause) {
        bool paused = *m_PendingPause;
        m_PendingPause.reset();
        if (paused != runtime.IsPaused()) {
            runtime.NotifyPause(paused);
        }
    }
    if (m_PendingQuit) {
        m_PendingQuit = false;
        runtime.RequestQuit();
    }
}

}  // namespace Engine
