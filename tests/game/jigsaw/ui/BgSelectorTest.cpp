/*
 * Drives the background selector through taps on the game view and compares the marked item, the
 * look of the table and the stored choice. The first test opens the selector from the palette
 * button, then closes it by a tap behind it and by leaving the game view, in two window shapes.
 * The second picks another background, restarts the run and expects the choice to come back. Open
 * has to run before Part is used, since the parts are looked up in the game view.
 */
#include <gtest/gtest.h>

#include "framework/core/persistence/GamePrefs.h"
#include "game/jigsaw/PelkoGameMainScene.h"
#include "game/jigsaw/ui/PanelView_BgSelector.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko;
using namespace KestinGame::Pelko::UI;

class BgSelectorTest : public GameViewFixture {
protected:
    PanelView_BgSelector* Selector() const { return Manager().GetWindow<PanelView_BgSelector>(false, false); }
    bool Shown() const { return Selector() != nullptr && Selector()->IsShown(); }
    Engine::SceneObject* Part(const char* path) const {
        return Manager().GetWindow<PanelView_GameView>(false, false)->GetSceneObject()->FindChild(path);
    }
    // The one item whose toggle is on and whose mark shows; -1 when that is not exactly one item.
    int MarkedItem() const {
        int marked = -1;
        const auto& items = Selector()->Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool on = items[i]->GetToggle()->GetIsOn();
            const bool mark = items[i]->GetSceneObject()->FindChild("Selected")->GetActiveSelf();
            // A toggle and a mark that disagree give -1, so an item updated by half cannot pass
            // for an unmarked one.
            if (on != mark || (on && marked != -1)) {
                return -1;
            }
            if (on) {
                marked = static_cast<int>(i);
            }
        }
        return marked;
    }
};

TEST_F(BgSelectorTest, ThePaletteButtonOpensTheSelectorOnTheCurrentBackground) {
    for (const Engine::Vector2Int window : {Engine::Vector2Int{648, 1152}, Engine::Vector2Int{768, 960}}) {
        SCOPED_TRACE(window.x);
        GetPlatform().SetWindowSize(window.x, window.y);
        SetScreen(window.x, window.y);
        Open();
        // Set before the tap: 2 is not the first item, so a selector that merely marks a default
        // would fail.
        PelkoBgCtrl::Instance()->SetBgWithIndex(2);
        Tap(ScreenPointOf(*Part("MoveRoot/TopPanel/Tools/Bg")));
        Step();
        ASSERT_TRUE(Shown());
        ASSERT_EQ(Selector()->Items().size(), 10U);
        EXPECT_EQ(MarkedItem(), 2);
        EXPECT_TRUE(Part("MoveRoot/TopPanel/Tools/Bg/Open")->GetActiveSelf());

        // Tapping behind the panel closes it; leaving the game view closes it too.
        Tap(Engine::Vector2{static_cast<float>(window.x) / 2, static_cast<float>(window.y) / 2});
        Step();
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(Part("MoveRoot/TopPanel/Tools/Bg/Close")->GetActiveSelf());
        PanelView_BgSelector::ShowView(0, 0);
        Step();
        ASSERT_TRUE(Shown());
        Manager().GetWindow<PanelView_GameView>(false, false)->OnBackAction();
        StepSeconds(1.0f);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(BgSelectorTest, ChoosingAnotherBackgroundChangesTheTableAndIsKeptAfterARestart) {
    Open();
    PelkoBgCtrl* background = PelkoBgCtrl::Instance();
    ASSERT_FALSE(background->mr_paper->GetSceneObject()->GetActiveSelf()) << "a plain colour at first";
    Tap(ScreenPointOf(*Part("MoveRoot/TopPanel/Tools/Bg")));
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(MarkedItem(), 0);
    Tap(ScreenPointOf(*Selector()->Items()[5]->GetSceneObject()));
    Step();
    EXPECT_EQ(background->GetCurBgIndex(), 5);
    EXPECT_TRUE(background->mr_paper->GetSceneObject()->GetActiveSelf()) << "the paper texture shows";
    EXPECT_EQ(MarkedItem(), 5);
    EXPECT_EQ(KavoFramWork::GamePrefs::GetInt(PelkoBgCtrl::BgSelectIndexKey), 5);

    RestartRun();
    PelkoGameMainScene::Instantiate();
    // The instance is fetched again, as the pointer taken before the restart belongs to the run
    // that ended.
    PelkoBgCtrl* next = PelkoBgCtrl::Instance();
    EXPECT_EQ(next->GetCurBgIndex(), 5);
    // The index passed is the one already current, so an unchanged choice still has to leave the
    // paper texture showing.
    next->SetBgWithIndex(next->GetCurBgIndex());
    EXPECT_TRUE(next->mr_paper->GetSceneObject()->GetActiveSelf());
}

}  // namespace
}  // namespace JigsawUITests
