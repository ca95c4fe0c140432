/*
 * Stands between the jigsaw core and the loading screens. StartLoading remembers the start context
 * and enters the game; the core's start, progress and finish events then come back through the
 * handlers subscribed in OnInit, which copy their fields into new screen events. The context joins
 * the two ends: it is stored at the start and attached at the finish.
 */
#include "screens/road/GameLoadingCtrl.h"

#include "framework/core/events/UIBridge.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"

namespace PelkoParade::UI {

using KestinGame::UIBridge;
using KestinGame::Pelko::PelkoResponse;

void GameLoadingCtrl::OnInit() {
    // The subscription objects are kept in a member so that they live as long as the controller
    // whose pointer the handlers capture.
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitStart.Subscribe(
        [this](const std::shared_ptr<KestinGame::Pelko::PelkoInitStartArgs>& args) {
            OnJigsawInitStart(args);
        }));
    m_Subscriptions.push_back(PelkoResponse::onGameProcessChanged.Subscribe(
        [this](const KestinGame::Pelko::GameProcessChangedArgs& args) { OnGameProcessChanged(args); }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::Pelko::PelkoInitFinishArgs>& args) {
            OnJgisawInitFinished(args);
        }));
}

void GameLoadingCtrl::StartLoading(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                                   CustomData customData) {
    // Stored before the game is entered, so that a finish event raised during that call would
    // already find the new context.
    m_picName = picName;
    m_customData = std::move(customData);
    KestinGame::TotalGameCtrl::Instance()->TryEnterGame(picName, sizeType, true);
}

void GameLoadingCtrl::OnJigsawInitStart(const std::shared_ptr<KestinGame::Pelko::PelkoInitStartArgs>& args) {
    if (!args || !UIBridge::onGameLoadingStart.HasSubscribers()) {
        return;
    }
    auto start = std::make_shared<KestinGame::GameLoadingStartArgs>();
    start->picNameID = args->picNameID;
    start->mapSizeType = args->mapSizeType;
    UIBridge::onGameLoadingStart.Invoke(start);
}

void GameLoadingCtrl::OnGameProcessChanged(const KestinGame::Pelko::GameProcessChangedArgs& args) {
    if (!UIBridge::onGameLoadingStartProcess.HasSubscribers()) {
        return;
    }
    auto progress = std::make_shared<KestinGame::GameLoadingStartProcessArgs>();
    progress->progress = args.progress;
    progress->gameStep = args.status;
    UIBridge::onGameLoadingStartProcess.Invoke(progress);
}

void GameLoadingCtrl::OnJgisawInitFinished(
    const std::shared_ptr<KestinGame::Pelko::PelkoInitFinishArgs>& args) {
    if (!args || !UIBridge::onGameLoadingFinish.HasSubscribers()) {
        return;
    }
    auto finish = std::make_shared<KestinGame::GameLoadingFinishArgs>();
    finish->success = args->Success;
    finish->picNameID = args->picNameID;
    finish->mapSizeType = args->mapSizeType;
    finish->runtimeData = args->runtimeData;
    // Comes from the latest StartLoading, not from the core's arguments. It stays stored
    // afterwards, so LastCustomData still returns it until the next start.
    finish->customData = m_customData;
    UIBridge::onGameLoadingFinish.Invoke(finish);
}

}  // namespace PelkoParade::UI
