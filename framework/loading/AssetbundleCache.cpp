#include "framework/loading/AssetbundleCache.h"

#include "engine/time/Time.h"

namespace KavoFramWork {

void AssetbundleCache::Retain() {
    ++m_ReferenceCount;
    m_CheckRelease = false;
    m_ReleaseFlag = false;
}

void AssetbundleCache::Release() {
    if (m_ReferenceCount > 0) {
        --m_ReferenceCount;
    }
    if (m_ReferenceCount == 0 && !m_CheckRelease) {
        m_CheckRelease = true;
        m_StartCheckTime = Engine::Time::GetTime();
    }
}

void AssetbundleCache::Tick() {
    if (!m_ReleaseFlag && m_CheckRelease &&
        Engine::Time::GetTime() - m_StartCheckTime > kReleaseDelaySeconds) {
        m_ReleaseFlag = true;
    }
}

std::string AssetbundleCache::GetBundleName() const {
    return m_Bundle ? m_Bundle->GetName() : std::string();
}

const std::optional<std::vector<std::string>>& AssetbundleCache::GetAllAssetNames() {
    if (!m_AllAssetNames && m_Bundle) {
        m_AllAssetNames = m_Bundle->GetAllAssetNames();
    }
    return m_AllAssetNames;
}

void AssetbundleCache::_CacheAsset(const std::string& name, Engine::Asset* asset) {
    if (name.empty() || asset == nullptr || m_AssetCacheDic.contains(name)) {
        return;
    }
    m_AssetCacheDic.emplace(name, Engine::Ref<Engine::Asset>(asset));
}

void AssetbundleCache::Destroy() {
    m_AssetCacheDic.clear();
    if (Engine::AssetBundle* bundle = m_Bundle.Get()) {
        bundle->Unload(true);
    }
    m_Bundle = nullptr;
    m_AllAssetNames.reset();
}

}  // namespace KavoFramWork
