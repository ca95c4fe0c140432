/*
 * Checks when the game view's guides appear and go away. One test has the multi-select guide come
 * up after the view opens, then closes and reopens the view to see that it stays away. Another
 * looks up three window types in the ad listener's static list and finds the listener on the
 * view's scene object. The last shows the pointer guide directly and drives a touch against it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/persistence/GamePrefs.h"
#include "game/jigsaw/ui/PanelView_GuideGameViewOperate.h"
#include "game/jigsaw/ui/PanelView_GuideGameViewOperate_New.h"
#include "game/jigsaw/ui/PanelView_GuideMultiSelect.h"
#include "game/jigsaw/ui/TotalGuideLogicCtrl.h"
#include "screens/flow/Panel_PlayVideoView.h"
#include "services/ads/SpecialJigsawGameViewWindowListener.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko::UI;
using PelkoParade::UI::SpecialJigsawGameViewWindowListener;

class GuideTest : public GameViewFixture {
protected:
    // TotalGuideLogicCtrl is a singleton, so it would carry its state into the next test. This
    // reset runs before the GameViewFixture destructor.
    ~GuideTest() override { KavoFramWork::SingletonTestAccess::Reset<TotalGuideLogicCtrl>(); }
};

TEST_F(GuideTest, TheMultiSelectGuideShowsOnceOverTheGameView) {
    TotalGuideLogicCtrl::Instance();
    PanelView_GameView& view = Open();
    StepSeconds(1.5f);
    ASSERT_TRUE(Manager().IsWindowShown<PanelView_GuideMultiSelect>());
    // The key is already set while the guide is on screen, so closing it is not what marks it as
    // seen.
    EXPECT_TRUE(KavoFramWork::GamePrefs::GetBool(PanelView_GuideMultiSelect::kSaveKey));
    Manager().GetWindow<PanelView_GuideMultiSelect>(false, false)->Hide();
    StepSeconds(1.0f);
    EXPECT_FALSE(Manager().IsWindowShown<PanelView_GuideMultiSelect>());

    view.OnBackAction();
    StepSeconds(1.0f);
    PanelView_GameView::ShowView();
    StepSeconds(2.0f);
    EXPECT_FALSE(Manager().IsWindowShown<PanelView_GuideMultiSelect>()) << "seen once";
}

TEST_F(GuideTest, TheVideoPromptAndTheGuidesHideTheBannerOverTheGameView) {
    const auto& targets = SpecialJigsawGameViewWindowListener::GetTargetWindows();
    for (std::type_index guide : {std::type_index(typeid(PelkoParade::UI::Panel_PlayVideoView)),
                                  std::type_index(typeid(PanelView_GuideGameViewOperate)),
                                  std::type_index(typeid(PanelView_GuideMultiSelect))}) {
        EXPECT_NE(std::find(targets.begin(), targets.end(), guide), targets.end()) << guide.name();
    }
    PanelView_GameView& view = Open();
    auto* listener = view.GetSceneObject()->GetComponent<SpecialJigsawGameViewWindowListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->IsGameViewShown());
}

TEST_F(GuideTest, ThePointerGuideStandsOverTheFirstTileUntilATileIsPulledOut) {
    Open();
    Manager().ShowWindow<PanelView_GuideGameViewOperate_New>();
    StepSeconds(0.5f);
    auto* guide = Manager().GetWindow<PanelView_GuideGameViewOperate_New>(false, false);
    ASSERT_TRUE(guide->PointerShown());
    Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Down, SlotPoint(0));
    for (float y = 290; y <= 900; y += 60) {
        Step();
        Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Move, {120, y});
    }
    // The loop steps before each move, so the last one, at y 890, needs this extra step before the
    // check. The finger is still down, so the pointer must go on the pull, not on the release.
    Step();
    EXPECT_FALSE(guide->PointerShown());
    Engine::Input::System().OnTouch(0, Engine::TouchEventKind::Up, {120, 900});
    Step();
}

}  // namespace
}  // namespace JigsawUITests
