/*
 * Keeps success and failure streaks for a list of tiers and turns them into the tier where a load
 * cycle starts. LoadSaved restores the tier, the Count methods feed the streaks, and GradeStart
 * consumes a full streak. Since counting one kind zeroes the other, at most one streak is above
 * zero.
 */
#include "services/ads/RankedTier.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace SDK {

RankedTier::RankedTier(std::string name, std::string prefKey, int length, UnitSource unitAt)
    : m_Name(std::move(name)), m_PrefKey(std::move(prefKey)), m_Length(length), m_UnitAt(unitAt) {}

void RankedTier::LoadSaved() {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Get();
    m_CurRank = prefs.HasKey(m_PrefKey) ? prefs.GetInt(m_PrefKey, -1) : -1;
    // Catches a tier saved for a longer list; the stored value stays until SetCurRank next writes.
    if (m_CurRank < -1 || m_CurRank >= m_Length) {
        Engine::Log::Warning(fmt::format("RankedTier: saved {0} tier {1} is out of range, none is settled",
                                         m_Name, m_CurRank));
        m_CurRank = -1;
    }
}

int RankedTier::GradeStart() {
    int start = m_CurRank == -1 ? m_Length - 1 : m_CurRank;
    if (m_SucCount >= kChangeCount) {
        // With 5 tiers and tier 2 current, three successes give 3; at tier 4 the clamp keeps 4,
        // and the streak still restarts.
        start = std::min(start + 1, m_Length - 1);
        m_SucCount = 0;
        SetCurRank(start);
        Engine::Log::Error(fmt::format("{0}升档到{1}", m_Name, start));
    } else if (m_FailedCount >= kChangeCount) {
        // This can also settle a first tier: with 5 tiers and none settled, three failed cycles
        // give 4 - 1 = 3, which is saved.
        start = std::max(start - 1, 0);
        m_FailedCount = 0;
        SetCurRank(start);
        Engine::Log::Error(fmt::format("{0}降档到{1}", m_Name, start));
    }
    return start;
}

void RankedTier::CountLoaded(int tier) {
    if (m_CurRank == -1) {
        SetCurRank(tier);
        Engine::Log::Error(fmt::format("当前定档{0}为: {1}", m_Name, tier));
    }
    if (m_LastRank == -1 || m_LastRank == m_CurRank) {
        ++m_SucCount;
        m_FailedCount = 0;
    } else {
        ++m_FailedCount;
        m_SucCount = 0;
    }
    // Updated last, because the comparison above needs the tier of the previous load.
    m_LastRank = tier;
}

void RankedTier::CountCycleFailed() {
    m_SucCount = 0;
    ++m_FailedCount;
}

void RankedTier::SetCurRank(int tier) {
    m_CurRank = tier;
    Engine::PreferenceStore::Get().SetInt(m_PrefKey, tier);
}

}  // namespace SDK
