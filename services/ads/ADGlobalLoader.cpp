/*
 * Run waits, then calls Tick, which decides whether DoLoad is due, so the first attempt comes
 * after one interval.
 */
#include "services/ads/ADGlobalLoader.h"

#include "services/ads/AdControl.h"

namespace KestinGame {

Engine::Routine ADGlobalLoader::Run() {
    for (;;) {
        co_await Engine::WaitForSeconds{kIntervalSeconds};
        Tick();
    }
}

void ADGlobalLoader::Tick() {
    // Returning here leaves a forced load pending for a later tick.
    if (!m_AdControl.AllowLoadADNow()) {
        return;
    }
    if (m_ForceLoadOnNextTick) {
        m_ForceLoadOnNextTick = false;
        DoLoad();
    } else if (!IsAdReady()) {
        // The counter runs from 0 to 9, giving ten extra loads.
        DoLoad();
    } else if (IsReadyInLowerHalf(GetReadyAdsInfo()) && m_CurLoadCountOnAdIsReady <= kMaxExtraLoadCount) {
        ++m_CurLoadCountOnAdIsReady;
        DoLoad();
    }
}

bool ADGlobalLoader::IsReadyInLowerHalf(const std::optional<std::vector<int>>& info) {
    if (!info) {
        return false;
    }
    // Five flags give half 3, so a first ready index of 3 counts and 2 doesn't.
    const std::size_t half = (info->size() + 1) / 2;
    for (std::size_t i = 0; i < info->size(); ++i) {
        if ((*info)[i] != 0) {
            return i >= half;
        }
    }
    return false;
}

}  // namespace KestinGame
