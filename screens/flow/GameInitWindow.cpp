/*
 * Keeps a cover on top during start-up until the splash has ended and the data is ready. The end
 * of the splash loads the main scene; entering that scene and the end of data loading each call
 * _CheckClose, and whichever call finds both conditions met closes the cover. The events are
 * subscribed to on show, so the window must be shown before they fire.
 */
#include "screens/flow/GameInitWindow.h"

#include "data/manager/DataManager.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/startup/CSceneManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

using KavoFramWork::CSceneManager;
using KestinGame::GameResponse;

namespace {
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<GameInitWindow>("UI/Prefabs/InitTestWindow");
}  // namespace

void GameInitWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void GameInitWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    if (CSceneManager* scenes = CSceneManager::Instance()) {
        scenes->act_onSceneChange_Enter.Add(this, &GameInitWindow::_OnSceneEnter);
    }
    GameResponse::Common::onSplashFinished.Add(this, &GameInitWindow::_OnSplashFinished);
    GameResponse::Common::onDataInitFinish.Add(this, &GameInitWindow::_OnDataInitFinished);
}

void GameInitWindow::_OnSplashFinished() {
    // Set before the scene loads, so that _CheckClose already sees it when the main scene is
    // entered.
    animationFinished = true;
    CSceneManager::LoadScene(kMainSceneName);
}

void GameInitWindow::_OnSceneEnter(const std::string& sceneName) {
    // Other scenes are ignored and the subscription stays, so the window keeps waiting for the
    // main scene.
    if (sceneName != kMainSceneName) {
        return;
    }
    if (CSceneManager* scenes = CSceneManager::InstanceNotAutoCreate()) {
        scenes->act_onSceneChange_Enter.Remove(this, &GameInitWindow::_OnSceneEnter);
    }
    _CheckClose();
}

void GameInitWindow::_OnDataInitFinished(const std::shared_ptr<KestinGame::DataInitFinishArgs>&) {
    GameResponse::Common::onDataInitFinish.Remove(this, &GameInitWindow::_OnDataInitFinished);
    _CheckClose();
}

void GameInitWindow::_CheckClose() {
    const QD::DataManager* data = QD::DataManager::InstanceNotAutoCreate();
    // Data that finishes first fails on animationFinished, and the later scene entry closes the
    // window. m_Closing stops a second call from scheduling another hide.
    if (data == nullptr || !data->DataFinished() || !animationFinished || m_Closing) {
        return;
    }
    // The screens the data's end opens (the Library) are drawn from the next frame on: the cover
    // stays for that frame, so that no frame shows neither.
    m_Closing = true;
    Engine::Ref<GameInitWindow> self(this);
    KavoFramWork::RoutineController::DelayDoActionNextFrame([self] {
        if (self) {
            self->Hide();
        }
    });
}

}  // namespace PelkoParade::UI
