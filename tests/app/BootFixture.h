#pragma once

#include <string>

#include "app/boot/GameManager.h"
#include "app/boot/GameScenes.h"
#include "app/boot/MainListener.h"
#include "data/content/BuiltInBannerManager.h"
#include "data/globals/GlobalData.h"
#include "data/globals/UserRecordCtrl.h"
#include "data/manager/DataManager.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "data/net/NetParameterCtrl.h"
#include "data/net/ServerConfig.h"
#include "data/player/ShowProxy.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/GameInitWindow.h"
#include "screens/gallery/GameMainWindow.h"
#include "services/bridge/FileIOErrorListener.h"
#include "tests/data/support/ContentDataFixture.h"
#include "tests/framework/core/SingletonTestAccess.h"
#include "tests/screens/support/ScreenFixture.h"

namespace BootTests {

// The whole game started as the executable starts it, headless, against the local content
// server: the start scene with its cover, then the main scene with the start-up object. Every
// test starts clean: the process-wide singletons and flags of a run are reset between tests.
class BootFixture : public ScreenTests::ScreenFixture<ContentDataTests::ContentDataFixture> {
protected:
    BootFixture() : ScreenFixture(false) { KavoFramWork::GameScenes::Register(GetRuntime().GetSceneManager()); }
    ~BootFixture() override { ResetRun(); }

    // Loads the start scene; the splash then leads into the main scene.
    void Launch() {
        ASSERT_TRUE(StartServer());
        GetRuntime().GetSceneManager().LoadScene(KavoFramWork::GameScenes::kStartScene);
        Step();
    }
    // Steps until the main window shows, with game time running.
    bool WaitForMainWindow() {
        return StepUntil([this] { return Manager().IsWindowShown<PelkoParade::UI::GameMainWindow>(); },
                         std::chrono::seconds(30), true);
    }
    bool CoverShown() { return Manager().IsWindowShown<PelkoParade::UI::GameInitWindow>(); }
    static KavoFramWork::GameManager* Start() { return KavoFramWork::GameManager::InstanceNotAutoCreate(); }
    // Ends the run and starts the next one on the same folder and server.
    void RestartGame() {
        ResetRun();
        ContentDataFixture::RestartGame();
        GetRuntime().template GetService<Engine::ResourceStore>().SetRoot(PELKO_RESOURCES_DIR);
        SetScreen(1080, 1920);
        KavoFramWork::GameScenes::Register(GetRuntime().GetSceneManager());
    }

private:
    static void ResetRun() {
        using KavoFramWork::SingletonTestAccess;
        using namespace PelkoParade::QD;
        KavoFramWork::GamePrefs::RealSave();
        NetConfigDataLoadHelper::StopRetry();
        SingletonTestAccess::Reset<DataManager>();
        SingletonTestAccess::Reset<ShowProxy>();
        SingletonTestAccess::Reset<UserRecordCtrl>();
        SingletonTestAccess::Reset<ServerConfig>();
        SingletonTestAccess::Reset<NetParameterCtrl>();
        SingletonTestAccess::Reset<BuiltInBannerManager>();
        SingletonTestAccess::Reset<KavoFramWork::MainListener>();
        SingletonTestAccess::Reset<KestinGame::FileIOErrorListener>();
        DataManager::SetContentProxyMakers({});
        GlobalData::ResetRunState();
        KavoFramWork::LocalizationAgent::SetTextSource([](const std::string& key) { return key; });
    }
};

}  // namespace BootTests
