/*
 * Drives the loading view through its public calls and the exit event on PelkoUIBridge. One test
 * switches the size shadow and reads which child is active; the other steps time to follow the
 * progress value up to 1 and counts the exits that are raised. Both start from ShowLoading, which
 * shows the window and steps twice before handing it out.
 */
#include <gtest/gtest.h>

#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/ui/PanelView_JigsawGameLoading.h"
#include "game/jigsaw/ui/SelectShadowComp.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko;
using namespace KestinGame::Pelko::UI;

class LoadingViewTest : public GameViewFixture {
protected:
    PanelView_JigsawGameLoading& ShowLoading() {
        Manager().ShowWindow<PanelView_JigsawGameLoading>();
        Step(2);
        return *Manager().GetWindow<PanelView_JigsawGameLoading>(false, false);
    }
};

TEST_F(LoadingViewTest, TheShadowShowsOnlyItsSize) {
    PanelView_JigsawGameLoading& loading = ShowLoading();
    SelectShadowComp* shadow = loading.GetSceneObject()->GetComponentInChildren<SelectShadowComp>(true);
    // Each pair is a size and the index of the one child left active. Size 3 leaves child 3 on.
    // Size 6 lies past the six names, 0 to 5, and -1 lies before them; both expect -1, which no
    // index equals, so all six must be off.
    const std::pair<int, int> cases[] = {{3, 3}, {0, 0}, {6, -1}, {-1, -1}};
    for (const auto& [size, shown] : cases) {
        shadow->SetShadow(static_cast<PelkoMapSizeType>(size));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(shadow->GetSceneObject()
                          ->FindChild(SelectShadowComp::kNames[static_cast<std::size_t>(i)])
                          ->GetActiveSelf(),
                      i == shown)
                << size << " " << i;
        }
    }
}

TEST_F(LoadingViewTest, AFullTargetIsReachedInHalfASecondAndThenTheViewExitsOnce) {
    PanelView_JigsawGameLoading& loading = ShowLoading();
    std::vector<PelkoGameLoadingViewExitReason> exits;
    auto exit = PelkoUIBridge::NormalJigsaw::onJigsawGameLoadingViewExit.Subscribe(
        [&](const std::shared_ptr<PelkoGameLoadingViewExitArgs>& args) {
            exits.push_back(args->exitReason);
        });
    loading.SetPicNameAndType("pic_test", PelkoMapSizeType::_144);
    loading.SetTragetProgress(3.0f);
    loading.StartProgress();
    StepSeconds(0.25f);
    // Progress climbs by 2 a second, so 0.25 s gives about 0.5; the tolerance covers the rounding
    // to whole frames. A target of 3 still ends at 1.
    EXPECT_NEAR(loading.CurrentProgress(), 0.5f, 0.02f);
    EXPECT_TRUE(exits.empty()) << "no finish data yet";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(loading.CurrentProgress(), 1.0f);
    loading.SetFinishData(std::make_shared<PelkoGameLoadFinishData>());
    StepSeconds(0.5f);
    // Comparing the whole list checks the count as well as the reason: a second exit would make it
    // longer and fail.
    EXPECT_EQ(exits,
              std::vector<PelkoGameLoadingViewExitReason>{PelkoGameLoadingViewExitReason::LoadingFinish});
    EXPECT_FALSE(loading.IsShown());
}

}  // namespace
}  // namespace JigsawUITests
