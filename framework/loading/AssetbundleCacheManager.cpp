#include "framework/loading/AssetbundleCacheManager.h"

#include <algorithm>
#include <cctype>

#include "framework/core/pools/ClassPool_List.h"

namespace KavoFramWork {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void AssetbundleCacheManager::OnInit() {
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
    StartRoutine(TickCaches());
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::CacheBundle(const std::string& bundleFileName,
                                                                       Engine::AssetBundle* bundle,
                                                                       bool /*replaceIfExist*/) {
    if (bundle == nullptr) {
        return nullptr;
    }
    auto found = m_BundleCacheDic.find(bundleFileName);
    if (found != m_BundleCacheDic.end()) {
        return found->second;
    }
    auto cache = std::make_shared<AssetbundleCache>(bundle);
    m_BundleCacheDic.emplace(bundleFileName, cache);
    return cache;
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::GetBundleCache(
    const std::string& bundleName) const {
    if (bundleName.empty()) {
        return nullptr;
    }
    auto found = m_BundleCacheDic.find(Lower(bundleName));
    return found == m_BundleCacheDic.end() ? nullptr : found->second;
}

std::shared_ptr<AssetbundleCache> AssetbundleCacheManager::GetBundleCache(
    const Engine::AssetBundle* bundle) const {
    return bundle == nullptr ? nullptr : GetBundleCache(bundle->GetName());
}

bool AssetbundleCacheManager::ReleaseBundleImmediate(const Engine::AssetBundle* bundle) {
    std::shared_ptr<AssetbundleCache> cache = GetBundleCache(bundle);
    if (!cache) {
        return false;
    }
    std::string name = bundle->GetName();
    cache->Release();
    if (cache->referenceCount() <= 0) {
        cache->Destroy();
        m_BundleCacheDic.erase(name);
    }
    return true;
}

Engine::Routine AssetbundleCacheManager::TickCaches() {
    using CacheList = ClassPool_List<std::shared_ptr<AssetbundleCache>>;
    while (true) {
        co_await Engine::WaitForSeconds{kTickSeconds};
        std::shared_ptr<std::vector<std::shared_ptr<AssetbundleCache>>> caches = CacheList::Pop();
        for (const auto& [name, cache] : m_BundleCacheDic) {
            caches->push_back(cache);
        }
        for (const auto& cache : *caches) {
            cache->Tick();
            if (cache->shouldRelease()) {
                m_BundleCacheDic.erase(Lower(cache->GetBundleName()));
                cache->Destroy();
            }
        }
        CacheList::Push(std::move(caches));
    }
}

}  // namespace KavoFramWork
