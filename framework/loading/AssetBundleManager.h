#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneSingleton.h"
#include "framework/loading/AssetConfig.h"

namespace KavoFramWork {

// The map from built-in paths to asset bundles, read once from "Config/build_info_temp", and the
// bundles loaded so far. Main thread only.
class AssetBundleManager final : public SceneSingleton<AssetBundleManager> {
public:
    // The bundle that holds a path; a path without extension matches an entry whose path
    // without its extension equals it, a path with one matches exactly.
    std::optional<std::string> TryGetAssetBundleName(const std::string& pathInResources) const;
    // A loaded bundle by name; null for an empty or unknown name.
    Engine::AssetBundle* GetAssetBundle(const std::string& assetBundleName) const;
    // Records a loaded bundle under its name, unless the name is taken.
    void AddAssetBundle(Engine::AssetBundle* bundle);
    // The direct dependencies of a loaded bundle; none for an empty or unknown name.
    std::optional<std::vector<std::string>> GetDependencies(const std::string& name) const;
    // Adds the bundle and its dependencies, transitively, each once, to the list.
    void GetAllDependenciesDeep(const std::string& name, std::vector<std::string>& list) const;
    // The file path of a bundle in the packaged bundle folder; empty for an empty name.
    static std::string GetPath(const std::string& bundleName);
    // The map entries in config order.
    const std::vector<AssetConfig>& GetAssetConfigList() const { return m_AssetConfigList; }

protected:
    void OnInit() override;

private:
    std::map<std::string, Engine::Ref<Engine::AssetBundle>> m_AssetBundlesDic;
    std::vector<AssetConfig> m_AssetConfigList;
    std::map<std::string, AssetConfig> m_AssetConfigDic;
};

}  // namespace KavoFramWork
