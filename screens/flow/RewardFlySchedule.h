#pragma once

#include <vector>

#include "framework/core/events/PropType.h"
#include "screens/flow/RewardNewWindownData.h"

namespace PelkoParade::UI {

// When each prop icon of a reward flies into its counter: one icon per gained unit, gem entries
// first, each icon 0.02 s after the one before (across entries); an icon fades in over 0.1 s,
// adds its unit to the shown count at 1.0 s, flies from 1.1 s to 1.2 s (the first icon of each
// entry with the collect sound) and fades out from 1.3 s to 1.4 s. The window fades out over
// 0.1 s once the last icon is done.
class RewardFlySchedule {
public:
    static constexpr float kIconSpacing = 0.02f;
    static constexpr float kCountAt = 1.0f;
    static constexpr float kFlyAt = 1.1f;
    static constexpr float kIconLength = 1.4f;
    static constexpr float kWindowFade = 0.1f;

    struct Entry {
        KestinGame::PropType type = KestinGame::PropType::Gem;
        int startNumber = 0;
        int endNumber = 0;
    };
    struct Icon {
        KestinGame::PropType type = KestinGame::PropType::Gem;
        float start = 0.0f;
        bool playsSound = false;
    };

    // The icons of the entries; an entry whose end is not above its start flies none.
    static RewardFlySchedule Build(const std::vector<Entry>& entries);
    // The icons of a gain's entries.
    static RewardFlySchedule Build(const RewardNewWindownData& gain);

    const std::vector<Icon>& Icons() const { return m_icons; }
    // When the window's fade starts, and when the whole sequence ends.
    float FadeStart() const { return m_fadeStart; }
    float Duration() const { return m_fadeStart + kWindowFade; }

private:
    std::vector<Icon> m_icons;
    float m_fadeStart = 0.0f;
};

}  // namespace PelkoParade::UI
