#pragma once

#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "framework/core/events/IEventData.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// Changes scenes on request over the integer event bus, asynchronously, and reports the scene
// left and the scene entered by name. Main thread only.
class CSceneManager final : public SceneSingleton<CSceneManager> {
public:
    using SceneCallback = Action<std::string>;

    // Makes sure the manager exists, then asks for the scene over the event bus.
    static void LoadScene(const std::string& sceneName);

    SceneCallback act_onSceneChange_Quit;
    SceneCallback act_onSceneChange_Enter;

    // The scene that is active or being loaded.
    const std::string& currentScene() const { return m_currentScene; }

protected:
    // Records the active scene, announces it as entered and hears the change requests.
    void OnInit() override;
    void OnDestroy() override;
    // Announces the entered scene once its load is done.
    void Update() override;

private:
    // Ignores an empty name and the current scene's; otherwise leaves the current scene and
    // starts loading the new one.
    void OnRequestChangeScene(IEventData* data);

    std::string m_currentScene;
    std::shared_ptr<Engine::AsyncOperation> _ao;
};

}  // namespace KavoFramWork
