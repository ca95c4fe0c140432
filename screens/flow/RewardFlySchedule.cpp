/*
 * Flattens a reward's entries into a timed list of single icons.
 */
#include "screens/flow/RewardFlySchedule.h"

#include <algorithm>

namespace PelkoParade::UI {

RewardFlySchedule RewardFlySchedule::Build(const std::vector<Entry>& entries) {
    std::vector<Entry> ordered = entries;
    // The stable partition moves gems forward while keeping the given order within both groups.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const Entry& entry) { return entry.type == KestinGame::PropType::Gem; });
    RewardFlySchedule schedule;
    int next = 0;
    for (const Entry& entry : ordered) {
        // next runs on across entries while unit restarts. Gems 0 to 2 and hints 0 to 1 start at
        // 0, 0.02 and 0.04 s, with sound on the first and third; the window fade starts at 1.44 s.
        for (int unit = 0; unit < entry.endNumber - entry.startNumber; ++unit, ++next) {
            schedule.m_icons.push_back({entry.type, static_cast<float>(next) * kIconSpacing, unit == 0});
        }
    }
    schedule.m_fadeStart = schedule.m_icons.empty() ? 0.0f : schedule.m_icons.back().start + kIconLength;
    return schedule;
}

RewardFlySchedule RewardFlySchedule::Build(const RewardNewWindownData& gain) {
    std::vector<Entry> entries;
    for (const PropRewardAniData& entry : gain.parameters) {
        entries.push_back({entry.itemType, entry.startNumber, entry.endNumber});
    }
    return Build(entries);
}

}  // namespace PelkoParade::UI
