#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/md5/AssetbundleMD5.h"
#include "data/md5/PicMD5.h"
#include "data/md5/UiImageMD5.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// One MD5 table: saved lists of picture, bundle and UI image values, and lookup maps of the
// picture and UI image lists by name (not saved; the first entry of a name is the one found).
// Nothing here reads or writes bundle values; their list is kept as stored.
class ConfigMD5Info : public KavoFramWork::BaseSaveData {
public:
    std::vector<PicMD5> picMD5s;
    std::vector<AssetbundleMD5> assetbundleMD5s;
    std::vector<UiImageMD5> uiImageMD5s;

    // Rebuilds the three maps from the lists.
    void Organize();
    // The entry of the name, or null.
    PicMD5* FindPic(const std::string& name);
    UiImageMD5* FindUiImage(const std::string& name);
    const PicMD5* FindPic(const std::string& name) const;
    const UiImageMD5* FindUiImage(const std::string& name) const;
    // The entry of the name, appended to its list and map when missing.
    PicMD5& GetOrAddPic(const std::string& name);
    UiImageMD5& GetOrAddUiImage(const std::string& name);

    KAVO_SAVE_RECORD(ConfigMD5Info, BaseSaveData, picMD5s, assetbundleMD5s, uiImageMD5s)

private:
    // Indexes into the lists, which only ever grow.
    std::unordered_map<std::string, std::size_t> m_picMap;
    std::unordered_map<std::string, std::size_t> m_uiImageMap;
};

}  // namespace PelkoParade::QD
