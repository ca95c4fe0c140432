#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/AssetBundleManager.h"
#include "framework/loading/AssetConfigTools.h"
#include "framework/loading/AssetLoadInfo.h"

namespace KavoFramWork {

// The one loader of built-in assets: by path, through a loaded bundle that maps the path or
// else from the built-in resources, each kept in a path cache for the run. Asynchronous loads
// of one path share one engine load. Main thread only.
class ResourceManager final : public SceneSingleton<ResourceManager> {
public:
    template <class T>
    using Finish = std::function<void(T*)>;
    using Progress = std::function<void(float)>;
    using MultiFinish = std::map<std::string, std::function<void(Engine::Asset*)>>;

    // The asset T at the path (its final extension cut for the built-in resources); null for an
    // empty path, a missing asset or a cached asset of another type.
    template <class T>
    T* Load(const std::string& path);
    // Loads asynchronously; onFinish gets the asset as T, or null.
    template <class T>
    void LoadAsync(const std::string& path, Finish<T> onFinish, Progress onProgress = nullptr);
    // Loads every path of the map asynchronously, calls each path's callback with its asset,
    // reports the total progress and calls onAllFinish once all have finished.
    void LoadMultiAsync(const MultiFinish& loadInfo, std::function<void()> onAllFinish,
                        Progress onTotalProgress = nullptr);
    // Aborts every load in flight (their callbacks never run) and empties the cache.
    void Clear();
    // Removes one path from the cache.
    void ClearAsset(const std::string& assetPath);
    // The asset T from the loaded bundle that maps the path; null when there is none.
    template <class T>
    T* GetFromAssetBundle(const std::string& pathInResources);

private:
    Engine::Asset* FindCached(const std::string& path);
    void LoadAsyncAs(const std::string& path, std::type_index type,
                     const std::function<bool(Engine::Asset*)>& isType, Finish<Engine::Asset> onFinish,
                     Progress onProgress);
    Engine::AssetBundle* FindBundle(const std::string& pathInResources);

    std::map<std::string, Engine::Ref<Engine::Asset>> m_AssetsDic;
    std::map<std::string, std::shared_ptr<AssetLoadInfo>> m_LoadingAssetDic;
};

template <class T>
T* ResourceManager::Load(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    if (Engine::Asset* cached = FindCached(path)) {
        return dynamic_cast<T*>(cached);
    }
    T* asset = GetFromAssetBundle<T>(path);
    if (asset == nullptr) {
        asset = Engine::Resources::Load<T>(AssetConfigTools::CutExtension(path));
    }
    if (asset != nullptr) {
        m_AssetsDic[path] = asset;
    }
    return asset;
}

template <class T>
void ResourceManager::LoadAsync(const std::string& path, Finish<T> onFinish, Progress onProgress) {
    Finish<Engine::Asset> typed;
    if (onFinish) {
        typed = [onFinish](Engine::Asset* asset) { onFinish(dynamic_cast<T*>(asset)); };
    }
    LoadAsyncAs(
        path, typeid(T), [](Engine::Asset* asset) { return dynamic_cast<T*>(asset) != nullptr; }, typed,
        std::move(onProgress));
}

template <class T>
T* ResourceManager::GetFromAssetBundle(const std::string& pathInResources) {
    Engine::AssetBundle* bundle = FindBundle(pathInResources);
    if (bundle == nullptr) {
        return nullptr;
    }
    std::size_t slash = pathInResources.rfind('/');
    return bundle->LoadAsset<T>(slash == std::string::npos ? pathInResources
                                                           : pathInResources.substr(slash + 1));
}

}  // namespace KavoFramWork
