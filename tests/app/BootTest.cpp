/*
 * Starts the game through the shared boot fixture and checks what the start leaves behind:
 * folders, manager order, cover and window timing, versions, saved records, touch input and the
 * developer console. The tests prepare files or settings first, call Launch, wait with
 * WaitForMainWindow, and then read the singletons that the start has filled. Observers that must
 * catch the start itself are hooked up before that wait. A test that needs a second start calls
 * RestartGame and then Launch again, and relies on stored data outliving the restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/globals/GlobalData.h"
#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataManager.h"
#include "data/net/NetParameterCtrl.h"
#include "data/player/PlayerDataProxy.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/GameVersion.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/startup/CSceneManager.h"
#include "framework/devtools/DevConsoleWindow.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/DevSwitch.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "screens/flow/Panel_GameSetting.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "services/bridge/SDKManager.h"
#include "tests/app/BootFixture.h"

namespace {

using KavoFramWork::GameManager;
using PelkoParade::QD::DataManager;
using PelkoParade::QD::GlobalData;
using PelkoParade::UI::GameMainWindow;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BootTest : public BootTests::BootFixture {};

TEST_F(BootTest, TheStartMakesTheFoldersAndTheManagersInTheirOrder) {
    const std::filesystem::path temporary =
        PelkoParade::QD::PathDefine::GetDirectory(GameManager::kTemporaryFolder);
    // The leftover sits in a subfolder and is made before Launch, so the start has to remove a
    // filled tree and not just an empty folder.
    std::filesystem::create_directories(temporary / "left");
    std::ofstream(temporary / "left" / "over.tmp") << "from an earlier run";
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    // The temporary folder itself must be gone, while the data folders must exist as directories.
    EXPECT_FALSE(std::filesystem::exists(temporary));
    for (const std::string& folder : GameManager::DataFolders()) {
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
    // The whole vector is compared, so a manager that is added, dropped or moved in the start
    // sequence fails the test until this list follows.
    const std::vector<std::string> order{"TimeEventManager",
                                         "DataSaver",
                                         "TimeManager",
                                         "TrellTools",
                                         "MainLoop",
                                         "NetListener",
                                         "AudioListenerManager",
                                         "UserRecordCtrl",
                                         "ServerConfig",
                                         "UIManager",
                                         "DataManager",
                                         "CSceneManager",
                                         "SoundManager",
                                         "SoundSwitch",
                                         "ShowProxy",
                                         "ResourceManager",
                                         "MainListener",
                                         "AdManager",
                                         "AdShowChecker",
                                         "NetParameterCtrl",
                                         "FileIOErrorListener",
                                         "UILogicController",
                                         "PopWindowShowCtrl",
                                         "AdBannerUICtrl",
                                         "GameLoadingCtrl"};
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Start()->StartedManagers(), order);
}

TEST_F(BootTest, TheCoverAsksForTheMainSceneAndGoesOnlyOnceTheDataAndTheSceneAreIn) {
    // All three observers append to this one list, so the comparison at the end checks their order
    // as well as their number. The cover is looked at inside the handlers, at the moment the event
    // arrives, because its state afterwards would say nothing about that moment.
    std::vector<std::string> moments;
    // These two responses need no instance, so they are subscribed before Launch and nothing
    // raised during it is missed.
    KavoFramWork::Subscription dataIn = KestinGame::GameResponse::Common::onDataInitFinish.Subscribe(
        [this, &moments](const std::shared_ptr<KestinGame::DataInitFinishArgs>&) {
            moments.push_back(std::string("data in, cover ") + (CoverShown() ? "shown" : "gone"));
        });
    KavoFramWork::Subscription splash = KestinGame::GameResponse::Common::onSplashFinished.Subscribe(
        [&moments] { moments.push_back("splash end"); });
    Launch();
    EXPECT_TRUE(CoverShown());
    // The scene manager is reached through its instance, so this hook follows Launch. It still
    // comes before the wait, during which the scene entry is expected.
    KavoFramWork::CSceneManager::Instance()->act_onSceneChange_Enter.Add(
        KavoFramWork::Delegate<std::string>::From([this, &moments](const std::string& scene) {
            moments.push_back("entered " + scene + ", cover " + (CoverShown() ? "shown" : "gone"));
        }));
    ASSERT_TRUE(WaitForMainWindow());
    // The cover is still shown at the last recorded moment, so it gets two more frames to go after
    // the main window is up.
    Step(2);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(moments, (std::vector<std::string>{"splash end", "entered GameMain, cover shown",
                                                 "data in, cover shown"}));
}

TEST_F(BootTest, TheMainWindowOpensOnTheGalleryOnlyAfterTheDataLoad) {
    bool openedBeforeTheData = false;
    Launch();
    // The state of the data is sampled inside the show callback. Once the wait has returned the
    // load is finished, and a window that opened too early could no longer be told from one that
    // opened in time.
    KavoFramWork::UIManager::Instance()->AddOnWindowShowImmediate(
        KavoFramWork::UIManager::WindowEvent::Handler::From(
            [&openedBeforeTheData](KavoFramWork::BaseWindow* window) {
                if (dynamic_cast<GameMainWindow*>(window) != nullptr) {
                    // Having no data manager at all also counts as opening too early, hence the
                    // null test before DataFinished.
                    const DataManager* data = DataManager::InstanceNotAutoCreate();
                    openedBeforeTheData = data == nullptr || !data->DataFinished();
                }
            }));
    ASSERT_TRUE(WaitForMainWindow());
    EXPECT_FALSE(openedBeforeTheData);
    ASSERT_NE(PelkoParade::UI::NewGalleryWindow::m_instance(), nullptr);
    // Existing is not enough: the gallery's object has to be active in the scene as well.
    EXPECT_TRUE(PelkoParade::UI::NewGalleryWindow::m_instance()->GetSceneObject()->GetActiveInHierarchy());
    EXPECT_TRUE(GlobalData::dataInitFinished);
}

TEST_F(BootTest, TheLaunchDrawsAGroupOnceGreetsTheBridgeAndRecordsTheVersions) {
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    // The group is drawn, so its number can't be fixed here. The test checks the range 0 to 99 and
    // builds the later expectations from the value it reads.
    const int group = GlobalData::UserGroupId();
    EXPECT_GE(group, 0);
    EXPECT_LT(group, 100);
    // Collecting all greetings and comparing with a list of one checks the argument and the single
    // call together. For group 42 the expected text is {"GroupId":42,"IsInitAD":1}.
    std::vector<std::string> greetings;
    for (const auto& call : SDK::SDKManager::Instance()->GetCalls()) {
        if (call.method == "InitSDKManager") {
            greetings.push_back(call.args.at(0));
        }
    }
    EXPECT_EQ(greetings,
              (std::vector<std::string>{"{\"GroupId\":" + std::to_string(group) + ",\"IsInitAD\":1}"}));
    // On a first start the installed version and the last login version are both the running
    // build's.
    EXPECT_EQ(KavoFramWork::GameVersion::InstallGameVersion(), Engine::Application::GetVersion());
    EXPECT_EQ(KavoFramWork::GameVersion::lastLoginGameVersion(), Engine::Application::GetVersion());

    RestartGame();
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    EXPECT_EQ(GlobalData::UserGroupId(), group) << "a stored group is never drawn again";
}

// The content server and the settings window are given the running build's version, also for a
// player who first installed an older one.
TEST_F(BootTest, TheServerAndTheSettingsSeeTheBuildsVersion) {
    // Stored before Launch, so the start finds an earlier install. It must leave that value alone,
    // and the two checks on the build's version would then fail if either place used the installed
    // version instead.
    KavoFramWork::GameVersion::SetInstallGameVersion("0.0.1");
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    EXPECT_EQ(KavoFramWork::GameVersion::InstallGameVersion(), "0.0.1");
    const auto params = PelkoParade::QD::NetParameterCtrl::Instance()->GetDefaultParam();
    // The parameters are a sequence of pairs, so the key is searched for, and the end is ruled out
    // before the iterator is read.
    const auto sent = std::find_if(params.begin(), params.end(),
                                   [](const auto& param) { return param.first == "app_version"; });
    ASSERT_NE(sent, params.end());
    EXPECT_EQ(sent->second, Engine::Application::GetVersion());
    auto* settings = Manager().ShowWindow<PelkoParade::UI::Panel_GameSetting>(false);
    ASSERT_NE(settings, nullptr);
    // Reads the label from the window's object tree, so the text that is displayed is checked and
    // not a value behind it.
    EXPECT_EQ(settings->GetSceneObject()
                  ->FindChild("Content/Bottom/Version")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              Engine::Application::GetVersion());
}

TEST_F(BootTest, APauseMarksTheAppAsLeftUntilItResumes) {
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    EXPECT_TRUE(GlobalData::isInApp);
    GetPlatform().InjectPause(true);
    // The pause is injected into the platform; one frame passes before the flag is read, and the
    // same goes for the resume.
    Step();
    EXPECT_FALSE(GlobalData::isInApp);
    GetPlatform().InjectPause(false);
    Step();
    EXPECT_TRUE(GlobalData::isInApp);
}

// The player's list on disk follows every puzzle record saved within the second, before any quit:
// a process killed in the middle of a board still offers that board at its size on the next start.
TEST_F(BootTest, APuzzleSaveLandsThePlayersRecordsWithinTheSecond) {
    using namespace KestinGame::Pelko;
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    // Two raised responses take the place of a played board: one announces the board, the other
    // asks for its save. Both carry the name and size that the record read back from disk must
    // show.
    PelkoResponse::Raise(PelkoResponse::onJigsawInitFinish,
                         PelkoInitFinishArgs{true, "art_killed", PelkoMapSizeType::_225, nullptr});
    PelkoResponse::Raise(PelkoResponse::onSaveJigsawPlayData,
                         SavePelkoPlayDataArgs{"art_killed", false, PelkoMapSizeType::_225, nullptr});
    // The commit starts within the second; how long the disk then takes is the disk's.
    KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Instance();
    // Time and commit count are taken right after the save is raised, so the wait below ends on a
    // commit that starts after this point.
    const float raised = Engine::Time::UnscaledTime();
    const std::uint64_t commits = committer->CommitsStarted();
    ASSERT_TRUE(StepUntil([&] { return committer->CommitsStarted() > commits; }, true));
    // The extra 0.05 s leaves room for the frame in which the new commit is noticed.
    EXPECT_LE(Engine::Time::UnscaledTime() - raised, 1.05f);
    // The files are read once the commit has ended, since before that the new record may not have
    // reached the disk.
    ASSERT_TRUE(StepUntil([committer] { return !committer->IsCommitting(); }, false));
    // A separate proxy with its own Init and Load is used, so the record comes from the disk and
    // not from the running game's memory.
    PelkoParade::QD::PlayerDataProxy onDisk;
    onDisk.Init();
    onDisk.Load();
    const auto picture = onDisk.GetMyPic("art_killed");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->trySizeType, PelkoMapSizeType::_225);
    EXPECT_FALSE(picture->isFinished);
}

TEST_F(BootTest, TheBootedGalleryTakesTouches) {
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    auto* list = PelkoParade::UI::NewGalleryWindow::m_instance()->singlePicList()->scrollView();
    // The list needs data before the drag, because an empty one has nothing to scroll.
    ASSERT_TRUE(StepUntil([list] { return list->DataCount() > 0; }));
    // The finger travels 700 units in y, and the content has to follow by more than 300, which
    // leaves slack for how exactly the list responds.
    Drag({540, 600}, {540, 1300}, 12);
    EXPECT_GT(list->GetContent()->GetAnchoredPosition().y, 300.0f);
}

TEST_F(BootTest, AStartUpObjectWakesOnce) {
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    GameManager* first = Start();
    const std::size_t managers = first->StartedManagers().size();
    // Provokes a second start in two ways: another GameManager component in the running game, and
    // a repeated Init on the first one. Neither may replace the first, start managers again or
    // open a second normal window.
    Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    first->Init();
    Step(2);
    EXPECT_EQ(Start(), first);
    EXPECT_EQ(first->StartedManagers().size(), managers);
    EXPECT_EQ(Manager().GetShownWindowCount(KavoFramWork::UIWindowType::Normal), 1);
}

TEST_F(BootTest, TheDeveloperConsoleReachesTheLayersOnlyWithTheSwitch) {
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    EXPECT_EQ(KavoFramWork::DevOptions::Current().Links(), nullptr);

    RestartGame();
    // Set between the restart and the launch, so that the start already finds the switch on.
    GetRuntime().GetSettings().Set(KavoFramWork::DevSwitch::kSetting, "true");
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    KavoFramWork::IDevToolsLinks* links = KavoFramWork::DevOptions::Current().Links();
    ASSERT_NE(links, nullptr);
    using KestinGame::KGameSettings;
    using KestinGame::PropType;
    // The count before the change is the baseline, so the check doesn't depend on how many hints a
    // new player gets. The result is read both from the game's data and back through the links.
    const int hints = PelkoParade::QD::DataHelper::GetPropCount(PropType::Hint);
    EXPECT_TRUE(links->AddPropCount(PropType::Hint, 100));
    EXPECT_EQ(PelkoParade::QD::DataHelper::GetPropCount(PropType::Hint), hints + 100);
    EXPECT_EQ(links->GetPropCount(PropType::Hint), hints + 100);

    // The tuning values are static and outlive this test, so the snap ratio is remembered and put
    // back, and the replay mode is reset below.
    const float snap = KGameSettings::AdsorptRatio_20x20;
    links->SetTuning(KavoFramWork::DevTuning::AdsorptRatio_20x20, 1.5f);
    EXPECT_FLOAT_EQ(KGameSettings::AdsorptRatio_20x20, 1.5f);
    KGameSettings::AdsorptRatio_20x20 = snap;
    links->SetTuning(KavoFramWork::DevTuning::CameraScaleSpeed, 7.0f);
    EXPECT_FLOAT_EQ(KestinGame::Pelko::PelkoCamera::Instance()->scaleSpeed, 7.0f);
    EXPECT_FLOAT_EQ(links->GetTuning(KavoFramWork::DevTuning::CameraScaleSpeed), 7.0f);
    // The console passes the mode as a number, and 2 has to arrive as EdgeReplay.
    links->SetReplayMode(2);
    EXPECT_EQ(KGameSettings::replayMode, KestinGame::Pelko::PelkoReplayMode::EdgeReplay);
    KGameSettings::replayMode = KestinGame::Pelko::PelkoReplayMode::None;
    EXPECT_EQ(links->GetCurrentLanguageName(), "English");
}

// With the switch on, the console that F12 opens shows its information panels, filled at the end
// of the game's data load.
TEST_F(BootTest, TheDeveloperConsoleShowsItsInformationPanels) {
    GetRuntime().GetSettings().Set(KavoFramWork::DevSwitch::kSetting, "true");
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    Engine::Input::System().OnKey(Engine::KeyCode::F12, true);
    // A frame has to pass between key down and key up, so that the game sees the key pressed.
    Step();
    Engine::Input::System().OnKey(Engine::KeyCode::F12, false);
    auto* console = Manager().GetWindow<KavoFramWork::DevConsoleWindow>(false, false);
    ASSERT_TRUE(StepUntil([&] {
        // The window may not exist yet on the first lookup, so it is fetched again on each check.
        // The capture by reference leaves the found console in the outer variable for the code
        // below.
        console = Manager().GetWindow<KavoFramWork::DevConsoleWindow>(false, false);
        return console != nullptr && console->IsShown();
    }));
    const std::string groupLine = "当前用户分组Id:" + std::to_string(GlobalData::UserGroupId());
    std::vector<std::string> shown;
    for (const Engine::Text* text : console->GetSceneObject()->GetComponentsInChildren<Engine::Text>()) {
        shown.push_back(text->GetText());
    }
    // The panels are searched for a part of their text, since one label may hold more than the
    // line looked for.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
        return text.find(groupLine) != std::string::npos;
    })) << "the base panel";
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find("当前玩家活跃天数: ") != std::string::npos;
    })) << "the time panel";
}

}  // namespace
