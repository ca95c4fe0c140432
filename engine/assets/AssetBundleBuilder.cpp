/*
 * Collects files and texts as entries and packs them, with a generated info entry, into the zip
 * form that AssetBundle reads. Entries are added first; building works on a copy, so it leaves the
 * builder unchanged.
 */
#include "engine/assets/AssetBundleBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/FileBytes.h"
#include "engine/platform/SafeFile.h"

namespace Engine {

bool AssetBundleBuilder::AddFolder(const std::filesystem::path& folder, const std::string& prefix,
                                   std::string& error) {
    std::error_code code;
    // Directory errors go into the code, which ends the loop and is reported after it. Files added
    // before a failure are not taken back.
    for (std::filesystem::recursive_directory_iterator it(folder, code), end; !code && it != end;
         it.increment(code)) {
        if (!it->is_regular_file()) {
            continue;
        }
        std::vector<std::uint8_t> bytes;
        if (!FileBytes::Read(it->path(), bytes, error)) {
            return false;
        }
        // With the prefix "art/", the file "ui/star.png" inside the folder becomes
        // "art/ui/star.png", with forward slashes on any platform.
        Add(prefix + it->path().lexically_relative(folder).generic_string(), std::move(bytes));
    }
    if (code) {
        error = "cannot read " + folder.string() + ": " + code.message();
        return false;
    }
    return true;
}

void AssetBundleBuilder::AddManifest(const std::map<std::string, std::vector<std::string>>& bundles) {
    AddText("AssetBundleManifest.manifest", AssetBundleManifest::ToJson(bundles));
}

bool AssetBundleBuilder::Build(std::vector<std::uint8_t>& bytes, std::string& error) const {
    if (m_Name.empty()) {
        error = "a bundle needs a name";
        return false;
    }
    ZipArchive::Entries entries = m_Entries;
    std::string info = nlohmann::json{{"name", m_Name}, {"dependencies", m_Dependencies}}.dump(2);
    // Set after the copy, so it replaces an added entry of the same name.
    entries[AssetBundle::kInfoEntry] = {info.begin(), info.end()};
    return ZipArchive::Write(entries, bytes, error);
}

bool AssetBundleBuilder::BuildToFile(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> bytes;
    // A failed build stops here, before the target file is touched.
    return Build(bytes, error) &&
           SafeFile::WriteAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                     error);
}

}  // namespace Engine
