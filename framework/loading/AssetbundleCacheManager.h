#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/AssetbundleCache.h"

namespace KavoFramWork {

// The loaded asset bundles by name. Once a second it ticks every cache and unloads those whose
// release delay has passed with no asynchronous load running. Lookups and the ticker use the
// bundle's name in lower case. Main thread only.
class AssetbundleCacheManager final : public SceneSingleton<AssetbundleCacheManager> {
public:
    static constexpr float kTickSeconds = 1.0f;

    // The cache stored under the file name, or a new one (count 0); null for a null bundle.
    std::shared_ptr<AssetbundleCache> CacheBundle(const std::string& bundleFileName,
                                                  Engine::AssetBundle* bundle, bool replaceIfExist = false);
    // The cache stored under the name in lower case; null for an empty name.
    std::shared_ptr<AssetbundleCache> GetBundleCache(const std::string& bundleName) const;
    // The cache of the bundle's name; null for a null bundle.
    std::shared_ptr<AssetbundleCache> GetBundleCache(const Engine::AssetBundle* bundle) const;
    // Releases the bundle's cache and, at a count of 0, destroys and forgets it; false when it
    // has no cache.
    bool ReleaseBundleImmediate(const Engine::AssetBundle* bundle);

protected:
    void OnInit() override;

private:
    Engine::Routine TickCaches();

    std::map<std::string, std::shared_ptr<AssetbundleCache>> m_BundleCacheDic;
};

}  // namespace KavoFramWork
