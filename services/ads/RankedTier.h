#pragma once

#include <string>

namespace SDK {

// The tier bookkeeping of one ad format: the current tier where its load cycle starts (saved
// under its preference key, -1 until one is settled), the tier of its previous success and the
// success and failure streaks that move the current tier one step at a time.
class RankedTier {
public:
    using UnitSource = std::string (*)(int);

    // Length of a streak that moves the tier.
    static constexpr int kChangeCount = 3;

    RankedTier(std::string name, std::string prefKey, int length, UnitSource unitAt);

    // Reads the saved current tier; a missing or out-of-range value reads -1.
    void LoadSaved();
    // Where the next cycle starts (the top tier while none is settled), after moving the current
    // tier one step when a streak has reached kChangeCount.
    int GradeStart();
    // A load at the tier: settles a first tier, then counts a success when the previous success
    // was at the current tier (or there was none), otherwise a failure.
    void CountLoaded(int tier);
    // A cycle in which every tier failed.
    void CountCycleFailed();

    std::string UnitAt(int tier) const { return m_UnitAt(tier); }
    const std::string& Name() const { return m_Name; }
    int CurRank() const { return m_CurRank; }
    int LastRank() const { return m_LastRank; }
    int SucCount() const { return m_SucCount; }
    int FailedCount() const { return m_FailedCount; }

private:
    void SetCurRank(int tier);

    std::string m_Name;
    std::string m_PrefKey;
    int m_Length;
    UnitSource m_UnitAt;
    int m_CurRank = -1;
    int m_LastRank = -1;
    int m_SucCount = 0;
    int m_FailedCount = 0;
};

}  // namespace SDK
