#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/RoutineController.h"

namespace KavoFramWork {

// One loaded asset bundle with a reference count and the assets loaded from it. At a count of
// 0 a release delay of 2 s of game time starts; once it has passed, and no asynchronous load
// from the bundle runs, the bundle may be unloaded. Main thread only.
class AssetbundleCache : public std::enable_shared_from_this<AssetbundleCache> {
public:
    static constexpr float kReleaseDelaySeconds = 2.0f;

    // An empty asset map, count 0, no delay, no release flag.
    explicit AssetbundleCache(Engine::AssetBundle* bundle) : m_Bundle(bundle) {}

    // The number of holders.
    int referenceCount() const { return m_ReferenceCount; }
    // The asynchronous asset loads under way.
    int asyncLoadAssetsRequestCount() const { return m_AsyncLoadAssetsRequestCount; }
    // The delay has passed and no asynchronous load runs.
    bool shouldRelease() const { return m_ReleaseFlag && m_AsyncLoadAssetsRequestCount == 0; }

    // One more holder; a running delay stops and the release flag clears.
    void Retain();
    // One holder less (not below 0); at 0 the delay starts unless it runs.
    void Release();
    // Sets the release flag once the delay has run more than 2 s.
    void Tick();

    // The bundle; null after Destroy.
    Engine::AssetBundle* GetBundle() const { return m_Bundle.Get(); }
    // The bundle's name; "" without a bundle.
    std::string GetBundleName() const;
    // The bundle's asset names, fetched on the first call; none without a bundle.
    const std::optional<std::vector<std::string>>& GetAllAssetNames();

    // The asset of type T: the cached one when it is a T, else loaded from the bundle and cached
    // (when the name is not cached yet); null without a bundle or such an asset.
    template <class T>
    T* LoadAssetSync(const std::string& name) {
        if (!m_Bundle) {
            return nullptr;
        }
        if (T* cached = _GetCachedAsset<T>(name)) {
            return cached;
        }
        T* asset = m_Bundle->LoadAsset<T>(name);
        _CacheAsset(name, asset);
        return asset;
    }
    // Loads the asset of type T on the shared routine host; onFinish (may be null) gets it or null.
    template <class T>
    void LoadAssetAsync(const std::string& name, std::function<void(T*)> onFinish) {
        RoutineController::DoRoutine(_DoLoadAssetAsync<T>(shared_from_this(), name, std::move(onFinish)));
    }

    // Unloads the bundle with every asset loaded from it; clears the cache and the names.
    void Destroy();

private:
    template <class T>
    static Engine::Routine _DoLoadAssetAsync(std::shared_ptr<AssetbundleCache> self, std::string name,
                                             std::function<void(T*)> onFinish) {
        auto finish = [&onFinish](T* asset) {
            if (onFinish) {
                onFinish(asset);
            }
        };
        if (!self->m_Bundle) {
            finish(nullptr);
            co_return;
        }
        if (T* cached = self->_GetCachedAsset<T>(name)) {
            finish(cached);
            co_return;
        }
        ++self->m_AsyncLoadAssetsRequestCount;
        std::shared_ptr<Engine::ResourceRequest> request = self->m_Bundle->LoadAssetAsync<T>(name);
        co_await request;
        --self->m_AsyncLoadAssetsRequestCount;
        T* asset = request->GetAsset<T>();
        self->_CacheAsset(name, asset);
        finish(asset);
    }
    // Caches the asset under a non-empty name not cached yet; nothing for null.
    void _CacheAsset(const std::string& name, Engine::Asset* asset);
    // The cached asset of the name when it is a T; else null.
    template <class T>
    T* _GetCachedAsset(const std::string& name) const {
        if (name.empty()) {
            return nullptr;
        }
        auto found = m_AssetCacheDic.find(name);
        return found == m_AssetCacheDic.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    Engine::Ref<Engine::AssetBundle> m_Bundle;
    int m_ReferenceCount = 0;
    bool m_CheckRelease = false;
    float m_StartCheckTime = 0.0f;
    bool m_ReleaseFlag = false;
    std::optional<std::vector<std::string>> m_AllAssetNames;
    int m_AsyncLoadAssetsRequestCount = 0;
    std::map<std::string, Engine::Ref<Engine::Asset>> m_AssetCacheDic;
};

}  // namespace KavoFramWork
