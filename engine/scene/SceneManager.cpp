/*
 * Holds a load request until ProcessPendingLoad, which destroys the active scene's objects, builds
 * the next scene and only then finishes the operations it handed out. The swap does not touch the
 * kept scene, so roots moved there survive it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Engine {

SceneManager::SceneManager()
    : m_Active(std::make_unique<Scene>("Untitled")), m_Kept(std::make_unique<Scene>("KeptAcrossScenes")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    m_Builders[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    return LoadSceneAsync(name) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!m_Builders.contains(name)) {
        Log::Error("SceneManager: unknown scene '" + name + "'");
        return nullptr;
    }
    if (!m_Pending) {
        m_Pending = std::make_unique<PendingLoad>();
    }
    m_Pending->name = name;
    m_Pending->operations.push_back(std::make_shared<AsyncOperation>());
    return m_Pending->operations.back();
}

void SceneManager::ProcessPendingLoad() {
    if (!m_Pending) {
        return;
    }
    // Moving the request out first leaves m_Pending empty, so a load asked for by a hook or
    // builder starts a new request for the next call.
    std::unique_ptr<PendingLoad> pending = std::move(m_Pending);
    Replace(pending->name);
    for (const auto& operation : pending->operations) {
        operation->Finish();
    }
}

void SceneManager::Replace(const std::string& name) {
    Builder builder = m_Builders.at(name);  // the old scene's hooks may register scenes
    m_Active->DestroyAll();
    // The new scene becomes active before its builder runs, so GetActiveScene already returns it
    // there.
    m_Active = std::make_unique<Scene>(name);
    builder(*m_Active);
}

void SceneManager::KeepAcrossScenes(SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    SceneObject* root = object;
    // The climb to the root means that a child takes its whole tree along.
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    root->MoveToScene(*m_Kept);
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    return {m_Active.get(), m_Kept.get()};
}

void SceneManager::UnloadAll() {
    m_Pending.reset();
    m_Active->DestroyAll();
    m_Kept->DestroyAll();
}

}  // namespace Engine
