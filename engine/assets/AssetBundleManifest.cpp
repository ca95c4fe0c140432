#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoaders.h"
#include "engine/log/Log.h"

namespace Engine {

AssetBundleManifest* AssetBundleManifest::FromJson(std::string name, std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    std::map<std::string, std::vector<std::string>> dependencies;
    bool ok = json.is_object() && json.contains("bundles") && json["bundles"].is_object();
    for (auto it = ok ? json["bundles"].begin() : json.end(); ok && it != json["bundles"].end(); ++it) {
        ok = it.value().is_array() && std::all_of(it.value().begin(), it.value().end(),
                                                  [](const auto& dep) { return dep.is_string(); });
        if (ok) {
            dependencies[it.key()] = it.value().get<std::vector<std::string>>();
        }
    }
    if (!ok) {
        Log::Error("AssetBundleManifest '" + name + "': not a bundle manifest");
        return nullptr;
    }
    return Asset::Create<AssetBundleManifest>(std::move(name), std::move(dependencies));
}

std::string AssetBundleManifest::ToJson(const std::map<std::string, std::vector<std::string>>& dependencies) {
    return nlohmann::json{{"bundles", dependencies}}.dump(2);
}

void AssetBundleManifest::RegisterLoader() {
    AssetLoaders::Register<AssetBundleManifest>({"manifest"}, [](const AssetData& data) {
        return FromJson(data.name, {reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()});
    });
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, dependencies] : m_Dependencies) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    auto found = m_Dependencies.find(bundle);
    return found != m_Dependencies.end() ? found->second : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::vector<std::string> result;
    std::vector<std::string> pending = GetDirectDependencies(bundle);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        std::string name = pending[i];  // a copy: the list grows below
        if (name == bundle || std::find(result.begin(), result.end(), name) != result.end()) {
            continue;  // met before, or a cycle back to the start
        }
        result.push_back(name);
        for (const std::string& next : GetDirectDependencies(name)) {
            pending.push_back(next);
        }
    }
    return result;
}

}  // namespace Engine
