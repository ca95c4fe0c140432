/*
 * Opens the start-up cover through the window manager from Awake, with no context data.
 */
#include "screens/flow/InitSceneManager.h"

#include "framework/ui/UIManager.h"
#include "screens/flow/GameInitWindow.h"

namespace PelkoParade::UI {

void InitSceneManager::Awake() {
    KavoFramWork::UIManager::Instance()->ShowWindow<GameInitWindow>();
}

}  // namespace PelkoParade::UI
