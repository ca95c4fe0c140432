#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

// The list of a set of bundles and the bundles each one depends on: a JSON file with the
// extension ".manifest", {"bundles": {"name": ["dependency", ...], ...}}, normally the asset
// "AssetBundleManifest" of the set's manifest bundle.
class AssetBundleManifest : public Asset {
public:
    AssetBundleManifest(std::string name, std::map<std::string, std::vector<std::string>> dependencies)
        : Asset(std::move(name)), m_Dependencies(dependencies.begin(), dependencies.end()) {}

    // Parses the manifest text; null (logged) when it is malformed.
    static AssetBundleManifest* FromJson(std::string name, std::string_view text);
    // The manifest text for the bundles and their dependencies.
    static std::string ToJson(const std::map<std::string, std::vector<std::string>>& dependencies);
    // Registers the loader of ".manifest" files.
    static void RegisterLoader();

    std::vector<std::string> GetAllAssetBundles() const;
    // The bundles the named one depends on directly; empty for an unknown name.
    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
    // Every bundle the named one needs, transitively, each once, in the order first met.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_Dependencies;
};

}  // namespace Engine
