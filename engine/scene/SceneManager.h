#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneObject;

// Scenes by name: each is built by a registered builder; one is active at a time.
// Objects kept across scene changes live in a scene of their own.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return m_Builders.contains(name); }

    Scene& GetActiveScene() { return *m_Active; }
    Scene& GetKeptScene() { return *m_Kept; }
    // Replaces the loaded scene at the frame's pending-scene step, as LoadSceneAsync does: the
    // start of the next frame, or of the first one when asked before the run. The objects of the
    // scene, and the routine or handler that asked, live on until then. False for an unknown name.
    bool LoadScene(const std::string& name);
    // Replaces the loaded scene at the start of the next frame; null for an unknown name.
    // A later request replaces an earlier one that has not run yet; both finish with it.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Keeps an object (a root) across scene changes.
    void KeepAcrossScenes(SceneObject* object);
    // Runs a pending load; called by the frame loop.
    void ProcessPendingLoad();
    // The active scene, then the kept scene.
    std::vector<Scene*> GetLoadedScenes();
    // Destroys every object of every scene; called when the runtime ends.
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        std::vector<std::shared_ptr<AsyncOperation>> operations;
    };

    void Replace(const std::string& name);

    std::map<std::string, Builder> m_Builders;
    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Kept;
    std::unique_ptr<PendingLoad> m_Pending;
};

}  // namespace Engine
