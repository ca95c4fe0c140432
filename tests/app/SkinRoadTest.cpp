/*
 * Checks that the UI skin follows the table background and holds through the later checks that
 * could change it. A board is opened first, as the background controller is fetched without
 * creating it. The tests then read both the current skin and the list of changes announced, since
 * a skin that flipped and flipped back would look right by its final value alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/ui/UISkinManager.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::Pelko::UI::PelkoBgCtrl;
using PelkoParade::UISkinManager;
using PelkoParade::UISkinType;

// The UI skin on the booted game, which follows the table background the player chose.
class SkinRoadTest : public RoadTests::RoadFixture {
protected:
    // The catalogue's dark backgrounds carry skin 1.
    static constexpr int kDarkBackground = 4;
    static constexpr int kLightBackground = 0;

    // Opens a free picture's board and follows the skin changes.
    void OpenBoard() {
        // Subscribing comes after the board is open, so skin changes made while it opens stay out
        // of the list.
        OpenFreeBoard();
        background = PelkoBgCtrl::InstanceNotAutoCreate();
        ASSERT_NE(background, nullptr);
        m_Changes = KestinGame::UIBridge::OnUISkinChanged.Subscribe(
            [this](const std::shared_ptr<KestinGame::UISkinChangedArgs>& args) {
                changes.push_back(args->newSkinType);
            });
    }
    static UISkinType Skin() { return UISkinManager::Instance()->CurrentSkinType(); }

    PelkoBgCtrl* background = nullptr;
    std::vector<UISkinType> changes;
    KavoFramWork::Subscription m_Changes;
};

TEST_F(SkinRoadTest, ADarkTableKeepsItsSkinOnResumeAndPastTheMinuteCheck) {
    OpenBoard();
    background->SetBgWithIndex(kDarkBackground);
    ASSERT_EQ(background->GetSkinId(), 1);
    EXPECT_EQ(Skin(), UISkinType::Skin_1);

    // A pause followed by a resume, which sets off the check without waiting.
    KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(true);
    KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Invoke(false);
    EXPECT_EQ(Skin(), UISkinType::Skin_1) << "the check on resume";
    // One second over the minute, so the periodic check has run at least once.
    StepSeconds(61.0f);
    EXPECT_EQ(Skin(), UISkinType::Skin_1) << "the check once a minute";
    EXPECT_EQ(changes, std::vector<UISkinType>{UISkinType::Skin_1}) << "no change back and forth";

    background->SetBgWithIndex(kLightBackground);
    StepSeconds(61.0f);
    EXPECT_EQ(Skin(), UISkinType::Skin_0);
    // Two entries in all: the light table adds a single change, and the second minute adds none.
    EXPECT_EQ(changes, (std::vector<UISkinType>{UISkinType::Skin_1, UISkinType::Skin_0}));
}

}  // namespace
