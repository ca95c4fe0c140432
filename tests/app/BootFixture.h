#pragma once

#include <string>

#include "app/boot/GameManager.h"
#include "app/boot/GameScenes.h"
#include "screens/flow/GameInitWindow.h"
#include "screens/gallery/GameMainWindow.h"
#include "tests/app/BootRunReset.h"
#include "tests/data/support/ContentDataFixture.h"
#include "tests/screens/support/ScreenFixture.h"

namespace BootTests {

// The whole game started as the executable starts it, headless, against the local content
// server: the start scene with its cover, then the main scene with the start-up object. Every
// test starts clean: the process-wide singletons and flags of a run are reset between tests.
class BootFixture : public ScreenTests::ScreenFixture<ContentDataTests::ContentDataFixture> {
protected:
    BootFixture() : ScreenFixture(false) {
        KavoFramWork::GameScenes::Register(GetRuntime().GetSceneManager());
    }
    ~BootFixture() override { ResetBootRun(); }

    // Loads the start scene; the splash then leads into the main scene.
    void Launch() {
        ASSERT_TRUE(StartServer());
        GetRuntime().GetSceneManager().LoadScene(KavoFramWork::GameScenes::kStartScene);
        Step();
    }
    // Steps until the main window shows, with game time running.
    bool WaitForMainWindow() {
        return StepUntil([this] { return Manager().IsWindowShown<PelkoParade::UI::GameMainWindow>(); }, true);
    }
    bool CoverShown() { return Manager().IsWindowShown<PelkoParade::UI::GameInitWindow>(); }
    static KavoFramWork::GameManager* Start() { return KavoFramWork::GameManager::InstanceNotAutoCreate(); }
    // Ends the run as the game ends (its data saved on the way out) and starts the next one on the
    // same folder and server.
    void RestartGame() {
        KavoFramWork::GamePrefs::RealSave();
        ContentDataFixture::RestartGame();
        ResetBootRun();
        GetRuntime().template GetService<Engine::ResourceStore>().SetRoot(PELKO_RESOURCES_DIR);
        SetScreen(1080, 1920);
        KavoFramWork::GameScenes::Register(GetRuntime().GetSceneManager());
    }
};

}  // namespace BootTests
