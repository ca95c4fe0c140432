#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/PlatformLink.h"
#include "app/boot/PlayerRecordLink.h"
#include "app/boot/RemoteGameValuesLink.h"
#include "app/boot/SaveNotices.h"
#include "app/boot/ServiceDataSource.h"
#include "app/boot/ToastTipPresenter.h"
#include "data/manager/IJigsawLink.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"
#include "screens/road/FlowScreenLinks.h"

namespace KavoFramWork {

// The start-up object of the main scene: once per process it connects the layers to each other,
// starts the ads, applies the engine settings, deletes the temporary folder, makes the data
// folders, creates the managers in their fixed order and starts the launch routine, which fixes
// the user's group, greets the platform bridge, records the app versions, loads the player data
// and then opens the main window. Every frame it calls the data layer's per-frame hook.
class GameManager final : public SceneSingleton<GameManager> {
public:
    static constexpr int kUserGroupCount = 100;
    static constexpr const char* kTemporaryFolder = "/Temporary";

    // The managers in the order start-up created them.
    const std::vector<std::string>& StartedManagers() const { return m_StartedManagers; }
    bool HaveInit() const { return _haveInit; }
    // The data folders in the order start-up makes them.
    static std::vector<std::string> DataFolders();

protected:
    void OnInit() override;
    // The data layer's per-frame hook, while the data manager exists.
    void Update() override;

private:
    struct ManagerStep {
        const char* name;
        std::function<void()> init;
    };

    // The layers' doors to each other, set before anything starts.
    void ConnectLayers();
    // The game's and the picture lists' windows that the flow controller opens and closes.
    static PelkoParade::UI::FlowScreenLinks FlowLinks();
    void PrepareFolders();
    void _ManagerInit();
    static std::vector<ManagerStep> ManagerSteps();
    // The group, the bridge greeting and the versions at once; the main window after the data load.
    Engine::Routine _GameLaunch(std::function<void()> onLaunched);

    bool _haveInit = false;
    std::vector<std::string> m_StartedManagers;
    std::shared_ptr<KestinGame::RemoteGameValuesLink> m_RemoteValues;
    std::shared_ptr<KestinGame::PlatformLink> m_Platform;
    std::shared_ptr<KestinGame::ServiceDataSource> m_ServiceData;
    std::shared_ptr<KestinGame::ToastTipPresenter> m_Tips;
    std::shared_ptr<PelkoParade::QD::IJigsawLink> m_Jigsaw;
    KavoFramWork::Subscription m_PreCompleted;
    std::unique_ptr<KestinGame::PlayerRecordLink> m_PlayerRecords;
    std::unique_ptr<KestinGame::SaveNotices> m_SaveNotices;
};

}  // namespace KavoFramWork
