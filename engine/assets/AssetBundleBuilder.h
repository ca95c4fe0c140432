#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ZipArchive.h"

namespace Engine {

// Packs asset bundles: files by their path inside the bundle (with extension), the bundle's
// name and the bundles it depends on.
class AssetBundleBuilder {
public:
    explicit AssetBundleBuilder(std::string name) : m_Name(std::move(name)) {}

    void AddDependency(std::string bundle) { m_Dependencies.push_back(std::move(bundle)); }
    // Adds or replaces an entry ("Pictures/a.png").
    void Add(const std::string& path, std::vector<std::uint8_t> bytes) { m_Entries[path] = std::move(bytes); }
    void AddText(const std::string& path, std::string_view text) {
        Add(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Adds every file under the folder by its path below it, after the prefix; false on error.
    bool AddFolder(const std::filesystem::path& folder, const std::string& prefix, std::string& error);
    // Adds the manifest asset "AssetBundleManifest" of a set of bundles and their dependencies.
    void AddManifest(const std::map<std::string, std::vector<std::string>>& bundles);

    // The bundle's bytes; false with the reason on error.
    bool Build(std::vector<std::uint8_t>& bytes, std::string& error) const;
    // Writes the bundle file whole (a failed write keeps an older file).
    bool BuildToFile(const std::string& path, std::string& error) const;

private:
    std::string m_Name;
    std::vector<std::string> m_Dependencies;
    ZipArchive::Entries m_Entries;
};

}  // namespace Engine
