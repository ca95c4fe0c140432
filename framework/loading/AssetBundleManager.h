#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/AssetConfig.h"

namespace KavoFramWork {

// The map from built-in paths to asset bundles, read once from "Config/build_info_temp", the
// loader of the packaged bundles with their manifest and dependencies, and the bundles loaded so
// far. Main thread only.
class AssetBundleManager final : public SceneSingleton<AssetBundleManager> {
public:
    // The bundle that holds a path; a path without extension matches an entry whose path
    // without its extension equals it, a path with one matches exactly.
    std::optional<std::string> TryGetAssetBundleName(const std::string& pathInResources) const;
    // A loaded bundle by name; null for an empty or unknown name.
    Engine::AssetBundle* GetAssetBundle(const std::string& assetBundleName) const;
    // Records a loaded bundle under its name, unless the name is taken.
    void AddAssetBundle(Engine::AssetBundle* bundle);
    // The direct dependencies of a bundle as the manifest gives them, else as the loaded bundle
    // gives them; none for an empty or unknown name.
    std::optional<std::vector<std::string>> GetDependencies(const std::string& name) const;
    // Every bundle name the manifest lists (empty before InitDependencies found one).
    const std::vector<std::string>& GetAllBundleNames() const { return m_AllBundleNames; }
    // The manifest once loaded, else null.
    Engine::AssetBundleManifest* GetManifest() const { return m_ManifestBundle.Get(); }

    // Loads the manifest, then every bundle it lists with its dependencies; ends when all are in.
    Engine::Routine LoadAllAssetBundles();
    // Loads the named bundles (and with includeDepends their deep dependencies) that are not
    // loaded yet, then calls onFinish.
    void LoadAssetBundles(const std::vector<std::string>& names, bool includeDepends,
                          std::function<void()> onFinish);
    // Loads the manifest and fills the dependency map and the bundle names, then calls onFinish.
    void InitDependencies(std::function<void()> onFinish);
    // Hands the manifest to onFinish, loading its bundle first when needed; null when missing.
    void LoadManifest(std::function<void(Engine::AssetBundleManifest*)> onFinish);
    // Adds the bundle and its dependencies, transitively, each once, to the list.
    void GetAllDependenciesDeep(const std::string& name, std::vector<std::string>& list) const;
    // The file path of a bundle in the packaged bundle folder; empty for an empty name.
    static std::string GetPath(const std::string& bundleName);
    // The map entries in config order.
    const std::vector<AssetConfig>& GetAssetConfigList() const { return m_AssetConfigList; }

protected:
    void OnInit() override;

private:
    using BundlesByPath = std::map<std::string, Engine::Ref<Engine::AssetBundle>>;
    using BundlesLoaded = std::function<void(const BundlesByPath*)>;

    // Loads the bundle files one after another on later frames; onFinishLoad gets the bundles by
    // path (null for no paths).
    void LoadBundlesFromDisk(std::vector<std::string> paths, BundlesLoaded onFinishLoad);
    Engine::Routine _LoadBundlesFromDisk(std::vector<std::string> paths, BundlesLoaded onFinishLoad);

    Engine::Ref<Engine::AssetBundleManifest> m_ManifestBundle;
    std::vector<std::string> m_AllBundleNames;
    std::map<std::string, std::vector<std::string>> m_DependenciesDic;
    std::map<std::string, Engine::Ref<Engine::AssetBundle>> m_AssetBundlesDic;
    std::vector<AssetConfig> m_AssetConfigList;
    std::map<std::string, AssetConfig> m_AssetConfigDic;
};

}  // namespace KavoFramWork
