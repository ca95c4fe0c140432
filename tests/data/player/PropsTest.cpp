/*
 * Covers the gem and hint counts: the starting amounts, the events a change raises, the refusal of
 * changes that cannot be paid, and saving at once. Two counts are kept for each prop, the saved
 * one and the one on display. A change updates the saved count straight away, while a reward
 * window leaves the displayed count behind for its animation to catch up. PropEvents turns the
 * events into short texts so that their order can be compared as a plain list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/player/UserPropDataProxy.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "tests/data/DataFixture.h"

namespace DataTests {
namespace {

using KestinGame::GameResponse;
using KestinGame::PropType;

// Records the props events in order, as texts.
class PropEvents {
public:
    // The handlers capture this, so the object must stay where it was built while it is
    // subscribed.
    PropEvents() {
        m_Subscriptions.push_back(GameResponse::Data::onSyncShowProxy.Subscribe(
            [this](const std::shared_ptr<KestinGame::SyncShowProxyArgs>& args) {
                // The hint flag is looked at first, and an event with neither flag reads as "sync
                // all".
                names.push_back(args->onlyHint ? "sync hint" : args->onlyGem ? "sync gem" : "sync all");
            }));
        m_Subscriptions.push_back(KestinGame::UIBridge::onRequestOpenRewardWindow.Subscribe(
            [this](const std::shared_ptr<KestinGame::RequestOpenRewardWindowArgs>& args) {
                names.push_back("reward window " + std::to_string(args->PropInfos.size()));
            }));
        m_Subscriptions.push_back(GameResponse::Data::onPropCountChanged.Subscribe(
            [this](const std::shared_ptr<KestinGame::PropCountChangedArgs>& args) {
                std::string text = "changed";
                // An empty change list leaves the bare word "changed", which is what the zero-sum
                // case expects.
                for (const KestinGame::PropCountChangedInfo& info : args->changeList) {
                    text += std::string(info.type == PropType::Gem ? " gem " : " hint ") +
                            std::to_string(info.count_old) + ">" + std::to_string(info.count_new);
                }
                names.push_back(text);
            }));
    }
    std::vector<std::string> names;

private:
    // Declared after names so that it is destroyed first, while the list the handlers write to
    // still exists.
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

class PropsTest : public DataFixture {
protected:
    UserPropDataProxy& Props() { return *Get<UserPropDataProxy>(); }
};

TEST_F(PropsTest, ANewPlayerStartsWith100GemsAndTheRemoteHintCount) {
    // Set before Boot, because the starting hints are handed out during the first start.
    remote->hintCount = 5;
    Boot();
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 100);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint), 5);
    // The displayed counts follow once the data is up.
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 100);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Hint), 5);
}

TEST_F(PropsTest, WithoutRemoteValuesANewPlayerGetsTheDefaultHints) {
    DataLinks::SetRemoteGameValues({});
    Boot();
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 100);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint), 2);
}

TEST_F(PropsTest, ChangesRaiseTheirEventsInOrder) {
    Boot();
    struct Case {
        std::string what;
        std::vector<AddPropInfo> changes;
        bool rewardWindow;
        // Hints come before gems in the "changed" text whatever order they were passed in: gem +1
        // with hint -1 gives "changed hint 4>3 gem 50>51".
        std::vector<std::string> events;
    };
    // The cases share one balance, so their order matters. Gems run 100, 70, 80, 80, 50, 51, 51
    // and hints 2, 2, 2, 3, 4, 3, 3. With the reward window, gains are not synced but a price paid
    // in gems is. A zero sum opens no window even when one is asked for.
    std::vector<Case> cases = {
        {"spend 30 gems", {{PropType::Gem, -30}}, false, {"sync all", "changed gem 100>70"}},
        {"grant 10 gems with the window",
         {{PropType::Gem, 10}},
         true,
         {"reward window 1", "changed gem 70>80"}},
        {"grant without the window", {{PropType::Hint, 1}}, false, {"sync all", "changed hint 2>3"}},
        {"a hint for gems with the window",
         {{PropType::Hint, 1}, {PropType::Gem, -30}},
         true,
         {"reward window 2", "sync gem", "changed hint 3>4 gem 80>50"}},
        {"a gem for a hint",
         {{PropType::Gem, 1}, {PropType::Hint, -1}},
         false,
         {"sync all", "sync hint", "changed hint 4>3 gem 50>51"}},
        {"zero sum", {{PropType::Gem, 5}, {PropType::Gem, -5}}, true, {"sync all", "changed"}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that it holds the events of that case alone.
        PropEvents events;
        EXPECT_TRUE(Props().AddPropCount(c.changes, PropChangedReason::Editor, c.rewardWindow, false))
            << c.what;
        EXPECT_EQ(events.names, c.events) << c.what;
    }
}

TEST_F(PropsTest, ARewardWindowLeavesTheDisplayedCountToTheAnimation) {
    Boot();
    DataHelper::AddPropCount(PropType::Gem, 10, PropChangedReason::WatchVideo, true, false);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 110);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 100);
    // The animation's step: 100 + 4 gives 104, still within the saved 110. The later step of 50
    // would reach 154 and is cut to 110.
    DataHelper::AddPropCount_Show(PropType::Gem, 4);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 104);
    // More than the saved count allows snaps to the saved count.
    DataHelper::AddPropCount_Show(PropType::Gem, 50);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 110);
    // Setting is not held to the saved count: 9 is shown while 2 hints are owned.
    DataHelper::SetPropCount_Show(PropType::Hint, 9);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Hint), 9);
}

TEST_F(PropsTest, AChangeThatWouldLeaveANegativeBalanceIsRefusedWhole) {
    Boot();
    // Created after Boot so that events of the start are not recorded.
    PropEvents events;
    EXPECT_FALSE(DataHelper::AddPropCount(PropType::Gem, -101, PropChangedReason::unlockPic, false, false));
    // Refused as a whole: the part that adds 1 is not applied either, as the unchanged counts
    // below show.
    EXPECT_FALSE(DataHelper::AddMultiPropCount(1, -101, PropChangedReason::unlockFeature, false));
    EXPECT_FALSE(DataHelper::AddPropCount(PropType::Hint, -3, PropChangedReason::Use, false, false));
    // 100 plus the largest int does not fit in an int, so the grant is refused instead of wrapping
    // to a negative count.
    EXPECT_FALSE(DataHelper::AddPropCount(PropType::Gem, std::numeric_limits<int>::max(),
                                          PropChangedReason::Purchase, false, false));
    EXPECT_FALSE(Props().AddPropCount({}, PropChangedReason::Editor, false, false));
    EXPECT_TRUE(events.names.empty());
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 100);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint), 2);

    // Spending exactly what is held is fine.
    EXPECT_TRUE(DataHelper::AddPropCount(PropType::Gem, -100, PropChangedReason::unlockPic, false, false));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 0);
    // Two zeros are refused, unlike +5 and -5 on the same prop, which is accepted as a change.
    EXPECT_FALSE(DataHelper::AddMultiPropCount(0, 0, PropChangedReason::Editor, false));
}

TEST_F(PropsTest, SaveImmediatelyWritesTheFileAtOnce) {
    Boot();
    EXPECT_TRUE(DataHelper::AddPropCount(PropType::Gem, 7, PropChangedReason::Purchase, false, true));
    // No save point comes before the restart, so the 107 gems can only come from the write made by
    // the call itself.
    RestartRun();
    Boot();
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 107);
}

}  // namespace
}  // namespace DataTests
