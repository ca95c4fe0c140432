#pragma once

#include <optional>
#include <vector>

#include "engine/routine/Routine.h"

namespace KestinGame {

class AdControl;

// A loader that asks the ad layer every 5 s to load: when forced, when no ad is ready, or (at most
// ten times until a show resets the count) when the ready ad sits in the upper half of the ranks.
class ADGlobalLoader {
public:
    static constexpr float kIntervalSeconds = 5.0f;
    static constexpr int kMaxExtraLoadCount = 9;

    explicit ADGlobalLoader(AdControl& control) : m_AdControl(control) {}
    virtual ~ADGlobalLoader() = default;
    ADGlobalLoader(const ADGlobalLoader&) = delete;
    ADGlobalLoader& operator=(const ADGlobalLoader&) = delete;

    virtual bool IsAdReady() = 0;
    // The format's load; the ranked controller loads the ads, so it does nothing here.
    virtual void DoLoad() {}
    // Ready flags per rank (non-zero = ready); none here.
    virtual std::optional<std::vector<int>> GetReadyAdsInfo() { return std::nullopt; }
    // The loader's endless routine, hosted by the ad control.
    Engine::Routine Run();
    // True when the first ready flag sits at an index at or beyond half the length, rounded up.
    static bool IsReadyInLowerHalf(const std::optional<std::vector<int>>& info);

    int m_CurLoadCountOnAdIsReady = 0;
    bool m_ForceLoadOnNextTick = false;

protected:
    AdControl& m_AdControl;

private:
    void Tick();
};

}  // namespace KestinGame
