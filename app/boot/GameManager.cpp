/*
 * Brings the game up from OnInit and then drives the data layer once a frame. The order of the
 * steps is the contract: links and notices exist before the folder check reports to them, folders
 * exist before the managers start, and the managers are connected before the launch routine awaits
 * the data. The links are held in members and so last as long as this object. Callbacks passed to
 * lower layers look up their singletons when called, which lets them be handed over before those
 * managers are initialised.
 */
#include "app/boot/GameManager.h"

#include "app/boot/DevToolsLink.h"
#include "app/boot/MainListener.h"
#include "data/content/ContentProxies.h"
#include "data/globals/GlobalData.h"
#include "data/globals/PathDefine.h"
#include "data/globals/UserRecordCtrl.h"
#include "data/manager/DataHelper.h"
#include "data/manager/DataLinks.h"
#include "data/manager/DataManager.h"
#include "data/net/NetListener.h"
#include "data/net/NetParameterCtrl.h"
#include "data/net/ServerConfig.h"
#include "data/player/ShowProxy.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/TimeEventManager.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/core/kernel/MainLoop.h"
#include "framework/core/persistence/DataSaver.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/GameVersion.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/StorageCheck.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/startup/AudioListenerManager.h"
#include "framework/core/startup/CSceneManager.h"
#include "framework/core/tools/Debuger.h"
#include "framework/core/tools/TimeManager.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/loading/ResourceManager.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISkinManager.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/PelkoJigsawLink.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "screens/flow/PopWindowShowCtrl.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/gallery/Panel_CategoryPicListView.h"
#include "screens/road/GameLoadingCtrl.h"
#include "screens/road/UILogicController.h"
#include "services/ads/AdBannerUICtrl.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdShowChecker.h"
#include "services/ads/GameADManager.h"
#include "services/bridge/FileIOErrorListener.h"
#include "services/bridge/SDKInitInfo.h"
#include "services/bridge/SDKManager.h"
#include "services/seams/JigsawServiceEvents.h"
#include "services/seams/ServiceData.h"
#include "services/seams/ServiceTips.h"

namespace KavoFramWork {

using PelkoParade::QD::DataHelper;
using PelkoParade::QD::DataLinks;
using PelkoParade::QD::DataManager;
using PelkoParade::QD::GlobalData;
using PelkoParade::QD::PathDefine;

namespace {

// A folder of the jigsaw game's files, directly under the persistent data folder.
std::string JigsawFolder(const std::string& name) {
    // The folder's name on disk is the encrypted one, so code that needs such a folder has to
    // build the path here. "Record" is asked for in DataFolders, ConnectLayers and PrepareFolders,
    // and all three must get the same string, closing slash included.
    return Engine::Application::GetPersistentDataPath() + "/" + StringHelper::Encrypt(name) + "/";
}

// A null instance makes the step do nothing. Each instantiation is a plain function without
// arguments, which is why InitSingleton<TimeManager> can stand directly in the ManagerSteps table.
template <class T>
void InitSingleton() {
    if (T* instance = T::Instance()) {
        instance->Init();
    }
}

}  // namespace

std::vector<std::string> GameManager::DataFolders() {
    // The player's save folder and "Record" are also in the list that PrepareFolders checks;
    // taking one out here would leave it checked but no longer created by this list.
    return {JigsawFolder("Jpic"),
            JigsawFolder("Record"),
            PathDefine::NewNetConfigSaveFolderPath(),
            PathDefine::NetImageIconFolderPath(),
            PathDefine::NetConfigDataFolderPath(),
            PathDefine::PicTexFolderPath(),
            PathDefine::PlayerSaveFolderPath()};
}

void GameManager::OnInit() {
    if (_haveInit) {
        return;
    }
    // Set before the work, not after it, so a call that comes back in during start-up returns as
    // early as a later one does.
    _haveInit = true;
    // Has to come first: PrepareFolders uses m_SaveNotices, which is made in here.
    ConnectLayers();
    SDK::GameADManager::Instance()->InitAd();
    // Initialised outside the ManagerSteps table, so its name does not appear in StartedManagers.
    InitSingleton<GameSystem>();
    GameSystem::Instance()->SetInAppFlag([](bool inApp) { GlobalData::isInApp = inApp; });
    // Comes before the managers so that the folders are there, and saving is already disabled if
    // need be, when DataSaver and DataManager are initialised.
    PrepareFolders();
    _ManagerInit();
    // Started last because the routine awaits DataManager::LoadData, and the manager gets its
    // saver and loaders only in _ManagerInit.
    StartRoutine(_GameLaunch([] { UIManager::Instance()->ShowWindow<PelkoParade::UI::GameMainWindow>(); }));
}

void GameManager::ConnectLayers() {
    // Each link is also kept in a member, so it lives as long as this object whatever its receiver
    // stores.
    m_RemoteValues = std::make_shared<KestinGame::RemoteGameValuesLink>();
    m_Platform = std::make_shared<KestinGame::PlatformLink>();
    m_ServiceData = std::make_shared<KestinGame::ServiceDataSource>();
    m_Tips = std::make_shared<KestinGame::ToastTipPresenter>();
    PelkoParade::QD::ContentProxies::Register();
    DataLinks::SetRemoteGameValues(m_RemoteValues);
    DataLinks::SetPlatform(m_Platform);
    m_Jigsaw = std::make_shared<KestinGame::Pelko::PelkoJigsawLink>();
    DataLinks::SetJigsaw(m_Jigsaw);
    // Raises the jigsaw's event again as a service event without arguments, so listeners of the
    // second one need no jigsaw types. The subscription is kept in a member, not dropped at the
    // end of this method.
    m_PreCompleted = KestinGame::Pelko::PelkoResponse::onJigsawPreCompleted.Subscribe(
        [](const std::shared_ptr<KestinGame::Pelko::PelkoPreCompletedArgs>&) {
            KestinGame::JigsawServiceEvents::onJigsawPreCompleted.Invoke();
        });
    m_PlayerRecords = std::make_unique<KestinGame::PlayerRecordLink>();
    // Watches the two folders that hold the player's saves and the puzzle records. PrepareFolders
    // dereferences this pointer, so it must be made before that call.
    m_SaveNotices = std::make_unique<KestinGame::SaveNotices>(
        std::vector<std::string>{PathDefine::PlayerSaveFolderPath(), JigsawFolder("Record")});
    PelkoParade::UI::UILogicController::SetScreenLinks(FlowLinks());
    KestinGame::ServiceData::SetSource(m_ServiceData);
    KestinGame::ServiceTips::SetPresenter(m_Tips);
    // The text is fetched from the data layer at each lookup, not fixed at start-up, when the data
    // is not loaded yet.
    LocalizationAgent::SetTextSource(
        [](const std::string& key) { return DataHelper::GetLocalizationText(key); });
    PelkoParade::UISkinManager::SetSkinIdSource([] {
        // Asking for the skin must not bring a background controller into being, hence the lookup
        // that does not create one; until there is one, the skin id is 0.
        const auto* background = KestinGame::Pelko::UI::PelkoBgCtrl::InstanceNotAutoCreate();
        return background != nullptr ? background->GetSkinId() : 0;
    });
    // The three callbacks are matched by position: web view, outside link, rating. A new field in
    // the struct has to keep this order or change it here too.
    GameHelper::SetPlatformLinks({[](const std::string& link, const std::string& title) {
                                      SDK::SDKManager::Instance()->OpenWebView(link, title);
                                  },
                                  [](const std::string& link) { SDK::SDKManager::Instance()->OpenUrl(link); },
                                  [] { SDK::SDKManager::Instance()->TurnToRate(); }});
    if (DevSwitch::IsOn()) {
        // Before the data load, whose end makes the console's information panels.
        DevOptions::Current().SetLinks(std::make_shared<KestinGame::DevToolsLink>());
        // Follows SetLinks, so the options have their link to the game when they initialise.
        DevOptions::Current().Init();
    }
    // Reply bodies are written at the debug level only.
    Debuger::debugLevel = Debuger::DebugLevel::WARNING;
}

PelkoParade::UI::FlowScreenLinks GameManager::FlowLinks() {
    using KestinGame::Pelko::UI::PanelView_GameFinish;
    using KestinGame::Pelko::UI::PanelView_GameView;
    // ConnectLayers calls this before the UIManager step has run. That works because building the
    // links only stores lambdas; the window manager is first touched when one of them is called.
    PelkoParade::UI::FlowScreenLinks links;
    links.showGameView = [] { PanelView_GameView::ShowView(); };
    links.hideGameView = [] { UIManager::Instance()->HideWindow<PanelView_GameView>(true); };
    links.showGameFinish = [] { UIManager::Instance()->ShowWindow<PanelView_GameFinish>(); };
    links.hidePictureListPopups = [] {
        UIManager* manager = UIManager::Instance();
        manager->HideWindow<PelkoParade::UI::Panel_CategoryPicListView>(false);
        manager->HideWindow<PelkoParade::UI::PanelView_FeatureListView>(false);
        manager->HideWindow<PelkoParade::UI::PanelView_FeatureThemeDetailView>(false);
    };
    links.showLastTheme = [] {
        using PelkoParade::UI::PanelView_FeatureThemeDetailView;
        // The list is shown first and the theme's details after it. The feature id is read when
        // the link is called, so it is the theme current at that moment, not the one at start-up.
        PelkoParade::UI::PanelView_FeatureListView::ShowView(false);
        PanelView_FeatureThemeDetailView::ShowView(false, PanelView_FeatureThemeDetailView::curFeatureId(),
                                                   {});
    };
    links.showCategory = [](const PelkoParade::QD::PictureClass& pictureClass) {
        PelkoParade::UI::Panel_CategoryPicListView::ShowView(false, pictureClass, true);
    };
    return links;
}

void GameManager::PrepareFolders() {
    // Clears what an earlier run left in the temporary folder; DataFolders does not list that
    // folder, so it is not made again here.
    FileUtil::DeleteFolderRecursive(PathDefine::GetDirectory(kTemporaryFolder));
    // Must run before the storage check, which would otherwise look at folders that a first start
    // has not made yet.
    for (const std::string& folder : DataFolders()) {
        FileUtil::CreateDirectoryIfNeed(folder, true);
    }
    // Saves that cannot be read must not be written over: with such a folder nothing is saved.
    const std::vector<std::string> saveFolders{Engine::Application::GetPersistentDataPath(),
                                               Engine::Application::GetConfigPath(),
                                               PathDefine::PlayerSaveFolderPath(), JigsawFolder("Record")};
    // An empty optional means that all is well and saving stays on. A problem text goes to both
    // sides: the committer stops saving, and the notices learn the reason.
    if (std::optional<std::string> problem = StorageCheck::FindProblem(saveFolders)) {
        SaveCommitter::Instance()->Disable(*problem);
        m_SaveNotices->SetStorageProblem(*problem);
    }
}

std::vector<GameManager::ManagerStep> GameManager::ManagerSteps() {
    using namespace PelkoParade::QD;
    // The position in this table is the order of execution. SoundSwitch stands after SoundManager
    // because it acts on that manager, and it applies the stored value once; MainListener, further
    // down, reacts only to later changes. DataSaver stands before DataManager, which is connected
    // to it.
    return {
        {"TimeEventManager", InitSingleton<TimeEventManager>},
        {"DataSaver",
         [] {
             InitSingleton<DataSaver>();
             // Gives the saver a way to close the app through the platform bridge, looked up only
             // when the exit is asked for.
             DataSaver::Instance()->SetForceExit([] { SDK::SDKManager::Instance()->ForceExit(); });
         }},
        {"TimeManager", InitSingleton<TimeManager>},
        {"TrellTools", [] { TrellTools::Init(); }},
        {"MainLoop", [] { MainLoop::Init(); }},
        {"NetListener", InitSingleton<NetListener>},
        {"AudioListenerManager", InitSingleton<AudioListenerManager>},
        {"UserRecordCtrl", InitSingleton<UserRecordCtrl>},
        {"ServerConfig", InitSingleton<ServerConfig>},
        {"UIManager", InitSingleton<UIManager>},
        {"DataManager",
         [] {
             InitSingleton<DataManager>();
             // Both connections belong to this step and follow Init, so they are in place before
             // the launch routine loads the data.
             DataManager::ConnectDataSaver();
             DataManager::ConnectLoaders();
         }},
        {"CSceneManager", InitSingleton<CSceneManager>},
        {"SoundManager", InitSingleton<SoundManager>},
        {"SoundSwitch", [] { MainListener::ApplyStoredSoundSwitch(); }},
        {"ShowProxy", InitSingleton<ShowProxy>},
        {"ResourceManager", InitSingleton<ResourceManager>},
        {"MainListener", InitSingleton<MainListener>},
        {"AdManager", InitSingleton<KestinGame::AdManager>},
        {"AdShowChecker", InitSingleton<KestinGame::AdShowChecker>},
        {"NetParameterCtrl",
         [] {
             InitSingleton<NetParameterCtrl>();
             NetParameterCtrl::Instance()->SetAppVersion(SDK::SDKManager::Instance()->GetAppVersion());
         }},
        {"FileIOErrorListener", InitSingleton<KestinGame::FileIOErrorListener>},
        {"UILogicController", InitSingleton<PelkoParade::UI::UILogicController>},
        {"PopWindowShowCtrl", InitSingleton<PelkoParade::UI::PopWindowShowCtrl>},
        {"AdBannerUICtrl", InitSingleton<KestinGame::UI::AdBannerUICtrl>},
        {"GameLoadingCtrl", InitSingleton<PelkoParade::UI::GameLoadingCtrl>},
    };
}

void GameManager::_ManagerInit() {
    for (const ManagerStep& step : ManagerSteps()) {
        step.init();
        // Added only after the step has returned, so the list names finished steps: during the
        // third step it holds "TimeEventManager" and "DataSaver".
        m_StartedManagers.emplace_back(step.name);
    }
}

// The callback is taken by value because the coroutine outlives the call in OnInit: its frame
// keeps a copy across the co_await, whereas a reference to the temporary there would dangle.
Engine::Routine GameManager::_GameLaunch(std::function<void()> onLaunched) {
    // -1 marks a user without a group, and only then is one drawn from Range(0, 100); a user
    // already in group 37 stays there. This comes before the bridge is initialised, which is told
    // the group.
    if (GlobalData::UserGroupId() == -1) {
        GlobalData::SetUserGroupId(Engine::Random::Range(0, kUserGroupCount));
    }
    SDK::SDKInitInfo info;
    info.GroupId = GlobalData::UserGroupId();
    // The editor-demo switch, which would start no ads, is never on.
    info.IsInitAD = 1;
    SDK::SDKManager::Instance()->InitSDKManager(info);
    GameVersion::Init(SDK::SDKManager::Instance()->GetAppVersion(), GlobalData::isNewUser);
    // The routine is suspended here until the load is done, so the main window opens on loaded
    // data. Work that needs the player's data belongs below this line.
    co_await DataManager::Instance()->LoadData();
    onLaunched();
}

void GameManager::Update() {
    // Uses the lookup that does not create, so a frame without a data manager is skipped and does
    // not bring one into being outside the table's order.
    if (DataManager* data = DataManager::InstanceNotAutoCreate()) {
        data->UpdateProxys(Engine::Time::DeltaTime());
    }
}

}  // namespace KavoFramWork
