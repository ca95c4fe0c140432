/*
 * Runs a start scene under its cover window and checks that the cover goes only when both the main
 * scene is in and the data is loaded. Each test lets one of the two come first.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "framework/core/startup/CSceneManager.h"
#include "screens/flow/GameInitWindow.h"
#include "screens/flow/InitSceneManager.h"
#include "tests/data/DataFixture.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using PelkoParade::UI::GameInitWindow;

// The cover of a start scene whose splash lasts 1.6 s, with a main scene of its own name that
// holds nothing, over the data layer of fake content.
class CoverWindowTest : public ScreenTests::ScreenFixture<DataTests::DataFixture> {
protected:
    CoverWindowTest() {
        Engine::SceneManager& scenes = GetRuntime().GetSceneManager();
        // Both scenes are registered before the load, as the start scene later moves on to the
        // main one by name.
        scenes.RegisterScene("Start", [](Engine::Scene&) {
            Engine::SceneObject::Create("InitSceneManager")
                ->AddComponent<PelkoParade::UI::InitSceneManager>();
        });
        scenes.RegisterScene(GameInitWindow::kMainSceneName, [](Engine::Scene&) {});
        scenes.LoadScene("Start");
        Step();
    }
    bool CoverShown() { return Manager().IsWindowShown<GameInitWindow>(); }
    std::string ActiveScene() { return GetRuntime().GetSceneManager().GetActiveScene().GetName(); }
};

TEST_F(CoverWindowTest, DataLoadedBeforeTheSplashEndsLetsTheCoverGoRightAfterTheMainSceneIsIn) {
    ASSERT_TRUE(CoverShown());
    Boot();
    ASSERT_EQ(ActiveScene(), "Start") << "the data loaded before the splash ended";
    // Raised by hand with a foreign name: the cover must react to its own main scene only.
    KavoFramWork::CSceneManager::Instance()->act_onSceneChange_Enter.Invoke("Other");
    EXPECT_TRUE(CoverShown()) << "another scene changes nothing";
    ASSERT_TRUE(
        StepUntilInRealTime([this] { return ActiveScene() == GameInitWindow::kMainSceneName; }, true));
    Step(2);
    EXPECT_FALSE(CoverShown());
}

TEST_F(CoverWindowTest, ASplashThatEndsFirstKeepsTheCoverOverTheMainSceneUntilTheDataIsIn) {
    // Past the splash of 1.6 s, with no data loaded yet.
    StepSeconds(1.8f);
    Step(2);
    ASSERT_EQ(ActiveScene(), GameInitWindow::kMainSceneName);
    EXPECT_TRUE(CoverShown());
    Boot();
    EXPECT_TRUE(CoverShown()) << "kept for the frame in which what the data opened is first drawn";
    // One frame after the data is enough, since the main scene was already in.
    Step();
    EXPECT_FALSE(CoverShown());
}

}  // namespace
