/*
 * Loads the picture records of a catalogue folder once and then answers the game's questions about
 * them from memory. Read is the way to fill an object; the lookups all go through Find, and a name
 * it does not know gives an empty optional.
 */
#include "tools/jigsaw_driver/CatalogueData.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/persistence/JsonHelper.h"

namespace JigsawDriver {

std::optional<CatalogueData> CatalogueData::Read(const std::filesystem::path& catalogue) {
    std::ifstream in(catalogue / "catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    // Parses without exceptions. A missing file leaves the text empty, which is not valid JSON
    // either, so it ends in the same error.
    KavoFramWork::JsonData records = KavoFramWork::JsonData::parse(text.str(), nullptr, false);
    if (records.is_discarded() || !records.contains("pictures") || !records["pictures"].is_array()) {
        Engine::Log::Error("CatalogueData: no picture records in " + (catalogue / "catalogue.json").string());
        return std::nullopt;
    }
    CatalogueData data;
    for (const KavoFramWork::JsonData& record : records["pictures"]) {
        const KavoFramWork::JsonData& bin = record["puzzleRes"]["bin"];
        // A record without a name, url or md5 is kept, with an empty string in that place.
        data.m_Pictures.push_back(
            {record.value("puzzleName", ""), bin.value("url", ""), bin.value("md5", "")});
    }
    return data;
}

// Searches in file order, so the first of two records with the same name wins.
const CatalogueData::Picture* CatalogueData::Find(const std::string& name) const {
    for (const Picture& picture : m_Pictures) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}

std::optional<std::string> CatalogueData::GetNetPicMD5(const std::string& name) const {
    const Picture* picture = Find(name);
    return picture != nullptr ? std::optional<std::string>(picture->binMD5) : std::nullopt;
}

// Only composes the path, without looking at the catalogue or the disk: "cat" with type value 1
// ends in "/PicTex/cat_1.jpg".
std::optional<std::string> CatalogueData::GetPicTexturePath(const std::string& name,
                                                            KavoFramWork::PicTextureType type) const {
    return Engine::Application::GetPersistentDataPath() + "/PicTex/" + name + "_" +
           std::to_string(static_cast<int>(type)) + ".jpg";
}

void CatalogueData::RequestMultiPictureConfig(const std::vector<std::string>& names,
                                              ConfigCallback callback) {
    if (callback) {
        // Called before this method returns. Only the first name decides the result, and an empty
        // list counts as failure.
        callback(!names.empty() && Find(names.front()) != nullptr);
    }
}

std::optional<std::string> CatalogueData::GetBinUrl(const std::string& name) const {
    const Picture* picture = Find(name);
    return picture != nullptr ? std::optional<std::string>(picture->binUrl) : std::nullopt;
}

}  // namespace JigsawDriver
