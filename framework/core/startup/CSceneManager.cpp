#include "framework/core/startup/CSceneManager.h"

#include "engine/core/Runtime.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/events/CEventType.h"
#include "framework/core/tools/StaticTool.h"

namespace KavoFramWork {

void CSceneManager::LoadScene(const std::string& sceneName) {
    if (CSceneManager* manager = Instance()) {
        manager->Init();
    }
    CEventManager::Instance()->DispatchEvent_Auto(CEventType::RequestChangeScene, sceneName);
}

void CSceneManager::OnInit() {
    m_currentScene = Engine::Runtime::Current().GetSceneManager().GetActiveScene().GetName();
    act_onSceneChange_Enter.Invoke(m_currentScene);
    CEventManager::Instance()->RegistEvent(CEventType::RequestChangeScene,
                                           EventHandler::Bind(this, &CSceneManager::OnRequestChangeScene));
}

void CSceneManager::OnDestroy() {
    if (CEventManager* bus = CEventManager::InstanceNotAutoCreate()) {
        bus->RemoveEvent(CEventType::RequestChangeScene,
                         EventHandler::Bind(this, &CSceneManager::OnRequestChangeScene));
    }
}

void CSceneManager::OnRequestChangeScene(IEventData* data) {
    std::optional<std::string> sceneName = StaticTool::Translate<std::string>(data);
    if (!sceneName || sceneName->empty() || *sceneName == m_currentScene) {
        return;
    }
    act_onSceneChange_Quit.Invoke(m_currentScene);
    m_currentScene = *sceneName;
    _ao = Engine::Runtime::Current().GetSceneManager().LoadSceneAsync(m_currentScene);
}

void CSceneManager::Update() {
    if (_ao && _ao->IsDone()) {
        _ao.reset();
        act_onSceneChange_Enter.Invoke(m_currentScene);
    }
}

}  // namespace KavoFramWork
