/*
 * Serves assets from a path cache, joins requests for a path already being loaded, and otherwise
 * starts a new load. A finished load moves its path from the in-flight map to the cache before its
 * caller is told. Batch loads send each path through the same route and leave the totals to a
 * shared loader.
 */
#include "framework/loading/ResourceManager.h"

#include "framework/loading/MultiAssetLoader.h"

namespace KavoFramWork {

Engine::Asset* ResourceManager::FindCached(const std::string& path) {
    auto found = m_AssetsDic.find(path);
    if (found == m_AssetsDic.end()) {
        return nullptr;
    }
    if (Engine::Asset* asset = found->second.Get()) {
        return asset;
    }
    // The cache does not keep an asset from being destroyed; a dead entry is dropped here so that
    // the caller loads the path afresh.
    m_AssetsDic.erase(found);
    return nullptr;
}

Engine::AssetBundle* ResourceManager::FindBundle(const std::string& pathInResources) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    if (bundles == nullptr) {
        return nullptr;
    }
    std::optional<std::string> name = bundles->TryGetAssetBundleName(pathInResources);
    return name ? bundles->GetAssetBundle(*name) : nullptr;
}

void ResourceManager::LoadAsyncAs(const std::string& path, std::type_index type,
                                  const std::function<bool(Engine::Asset*)>& isType,
                                  Finish<Engine::Asset> onFinish, Progress onProgress) {
    if (path.empty()) {
        if (onFinish) {
            onFinish(nullptr);
        }
        return;
    }
    if (Engine::Asset* cached = FindCached(path)) {
        // A cached asset is reported at once, so both callbacks run before this call returns.
        if (onProgress) {
            onProgress(1.0f);
        }
        if (onFinish) {
            onFinish(cached);
        }
        return;
    }
    if (auto loading = m_LoadingAssetDic.find(path); loading != m_LoadingAssetDic.end()) {
        // A joining request keeps the first one's engine type; its own type is applied only when
        // its callback casts the asset, giving null on a mismatch.
        loading->second->AddCallback(std::move(onFinish), std::move(onProgress));
        return;
    }
    auto info = std::make_shared<AssetLoadInfo>(path, type);
    // The load may outlast the manager, so the callback checks this reference before it touches
    // the maps; the caller is told either way.
    Engine::Ref<ResourceManager> self(this);
    info->AddCallback(
        [self, path, isType, onFinish](Engine::Asset* asset) {
            if (ResourceManager* manager = self.Get()) {
                // Only an asset of the requested type is cached. Another type is still passed on,
                // and the typed wrapper from LoadAsync turns it into null.
                if (asset != nullptr && isType(asset)) {
                    manager->m_AssetsDic[path] = asset;
                }
                // The entry goes before onFinish runs, so a callback that asks for the same path
                // again does not join a load that is already over.
                manager->m_LoadingAssetDic.erase(path);
            }
            if (onFinish) {
                onFinish(asset);
            }
        },
        std::move(onProgress));
    // Registered before the routine starts; otherwise a load that finished at once would erase
    // nothing and leave a stale entry behind.
    m_LoadingAssetDic[path] = info;
    StartRoutine(AssetLoadInfo::LoadAssetAsync(info));
}

void ResourceManager::LoadMultiAsync(const MultiFinish& loadInfo, std::function<void()> onAllFinish,
                                     Progress onTotalProgress) {
    if (loadInfo.empty()) {
        return;
    }
    // The per-path callbacks and the checking routine share ownership, so the loader lives as long
    // as one of them needs it.
    auto loader =
        std::make_shared<MultiAssetLoader>(loadInfo, std::move(onAllFinish), std::move(onTotalProgress));
    for (const auto& [path, callback] : loadInfo) {
        LoadAsync<Engine::Asset>(
            path, [loader, path](Engine::Asset* asset) { loader->OnFinish(path, asset); },
            [loader, path](float progress) { loader->OnProgress(path, progress); });
    }
    StartRoutine(MultiAssetLoader::CheckLoading(loader));
}

void ResourceManager::Clear() {
    for (const auto& [path, info] : m_LoadingAssetDic) {
        // The routine was given the info as well, so clearing the map alone would not stop the
        // load.
        info->Abort();
    }
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
}

void ResourceManager::ClearAsset(const std::string& assetPath) {
    if (!assetPath.empty()) {
        // A load in flight is not touched and will put the path back into the cache when it
        // succeeds.
        m_AssetsDic.erase(assetPath);
    }
}

}  // namespace KavoFramWork
