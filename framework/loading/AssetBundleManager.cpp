/*
 * Resolves built-in paths to bundle names and loads bundles from disk with their dependencies.
 * OnInit fills the path lookup; LoadAllAssetBundles then drives the chain from InitDependencies
 * through LoadManifest to LoadAssetBundles. Disk loads pass through LoadBundlesFromDisk, whose
 * routine awaits one file at a time and reports through a callback, so the steps are linked by
 * callbacks and not by return values. Dependencies must be known before LoadAssetBundles can
 * expand names, which is why the manifest comes first.
 */
#include "framework/loading/AssetBundleManager.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/routine/YieldInstruction.h"
#include "framework/core/tools/Debuger.h"
#include "framework/loading/AssetConfigTools.h"
#include "framework/loading/ResourceDefine.h"

namespace KavoFramWork {

void AssetBundleManager::OnInit() {
    GetSceneObject()->SetHideInHierarchy(true);
    std::optional<std::vector<AssetConfig>> configs = AssetConfigTools::LoadAssetBundleConfig();
    if (!configs) {
        return;
    }
    for (const AssetConfig& config : *configs) {
        // The list keeps config order for the scan by path without extension, and the map serves
        // exact lookups. Without a config both stay empty and lookups find nothing.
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
        // The first entry in config order wins: with "ui/main.prefab" before "ui/main.png", the
        // path "ui/main" gives the bundle of the prefab.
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
    // A bundle listed without dependencies gives an empty list, which is not the same as none for
    // an unknown name.
    if (auto listed = m_DependenciesDic.find(name); listed != m_DependenciesDic.end()) {
        return listed->second;
    }
    Engine::AssetBundle* bundle = GetAssetBundle(name);
    if (bundle == nullptr) {
        return std::nullopt;
    }
    return bundle->GetDependencies();
}

void AssetBundleManager::GetAllDependenciesDeep(const std::string& name,
                                                std::vector<std::string>& list) const {
    // Only the outermost call meets an empty list, so the bundle itself goes in first; a caller
    // that passes a filled list does not get the name added.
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
    // Recursing only into names just added ends cycles: if A needs B and B needs A, the call for B
    // finds A listed and stops.
    for (const std::string& dependency : added) {
        GetAllDependenciesDeep(dependency, list);
    }
}

Engine::Routine AssetBundleManager::LoadAllAssetBundles() {
    Debuger::Log("初始化 AssetBundle 的依赖");
    // The flag is shared because the callbacks that set it may run on a later frame. Each path
    // through them must set it, or the loop below would wait for good.
    auto done = std::make_shared<bool>(false);
    InitDependencies([this, done] {
        if (m_ManifestBundle == nullptr) {
            Debuger::Log("AssetBundleManifest 获取失败");
            *done = true;
            return;
        }
        Debuger::Log(fmt::format("开始加载 AssetBundle, count = {}", m_AllBundleNames.size()));
        LoadAssetBundles(m_AllBundleNames, true, [done] { *done = true; });
    });
    while (!*done) {
        co_await Engine::NextFrame{};
    }
    Debuger::Log(fmt::format("AssetBundle 加载完毕, count = {}", m_AssetBundlesDic.size()));
}

void AssetBundleManager::LoadAssetBundles(const std::vector<std::string>& names, bool includeDepends,
                                          std::function<void()> onFinish) {
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        if (!includeDepends) {
            wanted.push_back(name);
            continue;
        }
        std::vector<std::string> deep;
        GetAllDependenciesDeep(name, deep);
        for (const std::string& each : deep) {
            if (std::find(wanted.begin(), wanted.end(), each) == wanted.end()) {
                wanted.push_back(each);
            }
        }
    }
    // Filtering comes after the expansion, so a bundle that is already loaded still brings in
    // dependencies that are not.
    std::erase_if(wanted, [this](const std::string& name) { return GetAssetBundle(name) != nullptr; });
    if (wanted.empty()) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    std::vector<std::string> paths;
    for (const std::string& name : wanted) {
        paths.push_back(GetPath(name));
    }
    LoadBundlesFromDisk(paths, [this, wanted, paths, onFinish](const BundlesByPath* loaded) {
        for (std::size_t i = 0; loaded != nullptr && i < wanted.size(); ++i) {
            auto found = loaded->find(paths[i]);
            // Frames may have passed since the filter, so a bundle recorded meanwhile is kept. A
            // file that failed to load is left out, and onFinish still runs.
            if (found != loaded->end() && found->second != nullptr && GetAssetBundle(wanted[i]) == nullptr) {
                m_AssetBundlesDic[wanted[i]] = found->second;
            }
        }
        if (onFinish) {
            onFinish();
        }
    });
}

void AssetBundleManager::InitDependencies(std::function<void()> onFinish) {
    LoadManifest([this, onFinish](Engine::AssetBundleManifest* manifest) {
        if (manifest != nullptr) {
            std::vector<std::string> names = manifest->GetAllAssetBundles();
            for (const std::string& name : names) {
                // try_emplace leaves entries from an earlier call as they are.
                m_DependenciesDic.try_emplace(name, manifest->GetDirectDependencies(name));
            }
            m_AllBundleNames = names;
        }
        if (onFinish) {
            onFinish();
        }
    });
}

void AssetBundleManager::LoadManifest(std::function<void(Engine::AssetBundleManifest*)> onFinish) {
    if (m_ManifestBundle != nullptr) {
        if (onFinish) {
            onFinish(m_ManifestBundle.Get());
        }
        return;
    }
    std::string path = GetPath(ResourceDefine::ManifestBundleName());
    LoadBundlesFromDisk({path}, [this, path, onFinish](const BundlesByPath* loaded) {
        Engine::AssetBundle* bundle = nullptr;
        if (loaded != nullptr) {
            auto found = loaded->find(path);
            bundle = found != loaded->end() ? found->second.Get() : nullptr;
        }
        // Holds the manifest asset, not its bundle, which is not entered in m_AssetBundlesDic
        // here. After a failure it stays null, so the next call tries the disk again.
        m_ManifestBundle = bundle != nullptr
                               ? bundle->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest")
                               : nullptr;
        if (onFinish) {
            onFinish(m_ManifestBundle.Get());
        }
    });
}

void AssetBundleManager::LoadBundlesFromDisk(std::vector<std::string> paths, BundlesLoaded onFinishLoad) {
    // The routine calls onFinishLoad without a test, so an empty one must stop here; nothing is
    // loaded then. With no paths the callback runs at once, before this call returns.
    if (paths.empty() || !onFinishLoad) {
        if (onFinishLoad) {
            onFinishLoad(nullptr);
        }
        return;
    }
    StartRoutine(_LoadBundlesFromDisk(std::move(paths), std::move(onFinishLoad)));
}

Engine::Routine AssetBundleManager::_LoadBundlesFromDisk(std::vector<std::string> paths,
                                                         BundlesLoaded onFinishLoad) {
    BundlesByPath loaded;
    for (const std::string& path : paths) {
        if (path.empty() || loaded.contains(path)) {
            continue;
        }
        // The packaged folder is a local folder here, so its file URL names the file itself.
        std::shared_ptr<Engine::IAsyncOperation> request = Engine::AssetBundle::LoadFromFileAsync(path);
        co_await request;
        auto* bundleRequest = static_cast<Engine::AssetBundleCreateRequest*>(request.get());
        if (Engine::AssetBundle* bundle = bundleRequest->GetAssetBundle()) {
            loaded[path] = bundle;
        }
    }
    // The map lives in this coroutine's frame, so callbacks must copy what they need before they
    // return.
    onFinishLoad(&loaded);
}

std::string AssetBundleManager::GetPath(const std::string& bundleName) {
    if (bundleName.empty()) {
        return {};
    }
    std::string folder = ResourceDefine::AssetBundleDataPath();
    // Folders "data/ab" and "data/ab/" both give "data/ab/ui" for the bundle "ui".
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + bundleName;
}

}  // namespace KavoFramWork
