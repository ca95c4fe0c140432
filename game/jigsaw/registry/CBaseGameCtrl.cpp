/*
 * Enters at once and reports success, and on exit sends the framework's request before calling
 * OnExitSuccess. Both return true, so a controller that can refuse has to override them.
 */
#include "game/jigsaw/registry/CBaseGameCtrl.h"

#include "framework/core/events/CEventManager.h"
#include "framework/core/events/TEventData.h"
#include "game/jigsaw/registry/ExitGameInfo.h"

namespace KestinGame {

bool CBaseGameCtrl::EnterGame() {
    OnEnterResultGet(true);
    return true;
}

bool CBaseGameCtrl::ExitGame(ExitGameReason reason) {
    KavoFramWork::TEventData data(ExitGameInfo{curGame, reason});
    KavoFramWork::CEventManager::Instance()->DispatchEvent(KavoFramWork::CEventType::RequestExitGame, &data);
    OnExitSuccess();
    return true;
}

}  // namespace KestinGame
