#include "framework/loading/AssetBundleManager.h"

#include <algorithm>

#include "framework/loading/AssetConfigTools.h"
#include "framework/loading/ResourceDefine.h"

namespace KavoFramWork {

void AssetBundleManager::OnInit() {
    std::optional<std::vector<AssetConfig>> configs = AssetConfigTools::LoadAssetBundleConfig();
    if (!configs) {
        return;
    }
    for (const AssetConfig& config : *configs) {
        m_AssetConfigList.push_back(config);
        m_AssetConfigDic.emplace(config.pathInResources, config);
    }
}

std::optional<std::string> AssetBundleManager::TryGetAssetBundleName(
    const std::string& pathInResources) const {
    if (pathInResources.empty()) {
        return std::nullopt;
    }
    if (AssetConfigTools::HasExtension(pathInResources)) {
        auto found = m_AssetConfigDic.find(pathInResources);
        return found != m_AssetConfigDic.end() ? std::optional(found->second.bundleName) : std::nullopt;
    }
    for (const AssetConfig& config : m_AssetConfigList) {
        if (AssetConfigTools::CutExtension(config.pathInResources) == pathInResources) {
            return config.bundleName;
        }
    }
    return std::nullopt;
}

Engine::AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& assetBundleName) const {
    auto found = m_AssetBundlesDic.find(assetBundleName);
    return found != m_AssetBundlesDic.end() ? found->second.Get() : nullptr;
}

void AssetBundleManager::AddAssetBundle(Engine::AssetBundle* bundle) {
    if (bundle != nullptr && GetAssetBundle(bundle->GetName()) == nullptr) {
        m_AssetBundlesDic[bundle->GetName()] = bundle;
    }
}

std::optional<std::vector<std::string>> AssetBundleManager::GetDependencies(const std::string& name) const {
    Engine::AssetBundle* bundle = GetAssetBundle(name);
    if (bundle == nullptr) {
        return std::nullopt;
    }
    return bundle->GetDependencies();
}

void AssetBundleManager::GetAllDependenciesDeep(const std::string& name,
                                                std::vector<std::string>& list) const {
    if (list.empty() && !name.empty()) {
        list.push_back(name);
    }
    std::vector<std::string> added;
    for (const std::string& dependency : GetDependencies(name).value_or(std::vector<std::string>{})) {
        if (std::find(list.begin(), list.end(), dependency) == list.end()) {
            list.push_back(dependency);
            added.push_back(dependency);
        }
    }
    for (const std::string& dependency : added) {
        GetAllDependenciesDeep(dependency, list);
    }
}

std::string AssetBundleManager::GetPath(const std::string& bundleName) {
    if (bundleName.empty()) {
        return {};
    }
    std::string folder = ResourceDefine::AssetBundleDataPath();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + bundleName;
}

}  // namespace KavoFramWork
