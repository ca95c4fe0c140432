/*
 * Checks the timetable of icons that fly to the counters after a reward, as plain calculation
 * without an engine. Build turns entries of type, old count and new count into a list of icons
 * with start times, from which the fade and closing times follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/flow/RewardFlySchedule.h"

namespace {

using KestinGame::PropType;
using PelkoParade::UI::RewardFlySchedule;
using Entry = RewardFlySchedule::Entry;

TEST(RewardFlySchedule, GemsFlyFirstAndTheStartsRunOnAcrossEntries) {
    // Gems gain 30 and hints 2, so 32 icons. Starts are 0.02 apart and do not begin again for the
    // second type: icon 29 starts at 0.58, icon 30 at 0.60.
    RewardFlySchedule schedule = RewardFlySchedule::Build({{PropType::Hint, 3, 5}, {PropType::Gem, 10, 40}});
    const auto& icons = schedule.Icons();
    ASSERT_EQ(icons.size(), 32u);
    EXPECT_EQ(icons[0].type, PropType::Gem);
    EXPECT_FLOAT_EQ(icons[29].start, 0.58f);
    EXPECT_EQ(icons[30].type, PropType::Hint);
    EXPECT_FLOAT_EQ(icons[30].start, 0.60f);
    EXPECT_FLOAT_EQ(icons[31].start, 0.62f);
    std::vector<std::size_t> sounds;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i].playsSound) {
            sounds.push_back(i);
        }
    }
    // The first icon of a type plays the sound, here 0 for gems and 30 for hints.
    EXPECT_EQ(sounds, (std::vector<std::size_t>{0, 30}));
    EXPECT_FLOAT_EQ(schedule.FadeStart(), 0.62f + 1.4f);
}

TEST(RewardFlySchedule, LastIconAndCloseTimes) {
    struct Case {
        std::vector<Entry> entries;
        std::size_t icons;
        float lastStart;
        float duration;
    };
    // For 35 icons the last starts at 34 × 0.02 = 0.68 and the whole takes 1.5 longer. The third
    // row has an unchanged count and a loss, which give no icons and a duration of 0.1.
    const std::vector<Case> cases = {
        {{{PropType::Gem, 0, 30}, {PropType::Hint, 0, 5}}, 35, 0.68f, 0.68f + 1.5f},
        {{{PropType::Gem, 100, 185}}, 85, 1.68f, 3.18f},
        {{{PropType::Gem, 5, 5}, {PropType::Hint, 7, 6}}, 0, 0.0f, 0.1f},
    };
    for (const Case& c : cases) {
        RewardFlySchedule schedule = RewardFlySchedule::Build(c.entries);
        ASSERT_EQ(schedule.Icons().size(), c.icons);
        // back() on an empty list is undefined, so the last start is compared only when there are
        // icons.
        if (c.icons > 0) {
            EXPECT_NEAR(schedule.Icons().back().start, c.lastStart, 1e-4f);
        }
        EXPECT_NEAR(schedule.Duration(), c.duration, 1e-4f);
    }
}

}  // namespace
