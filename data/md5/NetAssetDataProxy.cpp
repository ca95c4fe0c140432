/*
 * Keeps addresses in two saved lists, with a map for each from name to list position. Load
 * rebuilds the maps from the lists, and the AddOrModify methods then change list and map together,
 * so a stored position stays valid. The getters return copies, which later additions cannot
 * disturb.
 */
#include "data/md5/NetAssetDataProxy.h"

#include "framework/core/crypto/StringHelper.h"

namespace PelkoParade::QD {

NetAssetDataProxy::NetAssetDataProxy() : m_localDataInfo(std::make_unique<AssetDataInfo>()) {}

std::string NetAssetDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("NetAssetData");
}

// An absent save becomes an empty table, so the other methods can use the pointer without a test.
// The maps are built after the version check, from the lists as they finally stand.
void NetAssetDataProxy::Load() {
    m_localDataInfo = ReadSaveFile<AssetDataInfo>();
    if (!m_localDataInfo) {
        m_localDataInfo = std::make_unique<AssetDataInfo>();
    }
    CheckDataVersion();
    RebuildMaps();
    m_isDone = true;
}

void NetAssetDataProxy::RebuildMaps() {
    uiIconDic.clear();
    picDic.clear();
    for (std::size_t i = 0; i < m_localDataInfo->uiIconList.size(); ++i) {
        uiIconDic.emplace(m_localDataInfo->uiIconList[i].nameId, i);
    }
    for (std::size_t i = 0; i < m_localDataInfo->picList.size(); ++i) {
        picDic.emplace(m_localDataInfo->picList[i].nameId, i);
    }
}

void NetAssetDataProxy::AddOrModifyUiImage(const NetUiImageConfig& config) {
    // An empty address in a reply therefore does not wipe out one that is already known.
    if (config.nameId.empty() || config.url.empty()) {
        return;
    }
    // Only the address changes; the entry keeps its position, so the map needs no update.
    if (auto found = uiIconDic.find(config.nameId); found != uiIconDic.end()) {
        m_localDataInfo->uiIconList[found->second].url = config.url;
        return;
    }
    m_localDataInfo->uiIconList.push_back(config);
    // The position is taken after push_back, when the new entry is the last: in a list that has
    // grown to 5 entries it is 4.
    uiIconDic.emplace(config.nameId, m_localDataInfo->uiIconList.size() - 1);
}

void NetAssetDataProxy::AddOrModifyPicAssetConfig(const TempData_GalleryPicture& picture,
                                                  bool useNewCoverOld) {
    if (picture.picName.empty()) {
        return;
    }
    // The same iterator serves both cases: it points to the held entry, or is replaced below by
    // the one just inserted, so the assignments at the end are shared.
    auto found = picDic.find(picture.picName);
    if (found != picDic.end() && !useNewCoverOld) {
        return;
    }
    if (found == picDic.end()) {
        m_localDataInfo->picList.emplace_back();
        found = picDic.emplace(picture.picName, m_localDataInfo->picList.size() - 1).first;
    }
    PicAssetConfig& entry = m_localDataInfo->picList[found->second];
    entry.nameId = picture.picName;
    entry.binBinUrl = picture.picJpicBin.url;
    entry.thumbnailMediumUrl = picture.picThumbnailMedium.url;
}

std::optional<PicAssetConfig> NetAssetDataProxy::GetPicAssetConfig(const std::string& picNameID) const {
    auto found = picDic.find(picNameID);
    // The empty name is refused separately, because RebuildMaps indexes whatever names the save
    // holds, an empty one included.
    if (picNameID.empty() || found == picDic.end()) {
        return std::nullopt;
    }
    return m_localDataInfo->picList[found->second];
}

std::optional<std::string> NetAssetDataProxy::GetUiImageUrl(const std::string& imageNameID) const {
    auto found = uiIconDic.find(imageNameID);
    if (imageNameID.empty() || found == uiIconDic.end()) {
        return std::nullopt;
    }
    return m_localDataInfo->uiIconList[found->second].url;
}

// None means that the picture is unknown. A known picture announced without a thumbnail address
// gives an empty text instead, so callers have to tell the two apart.
std::optional<std::string> NetAssetDataProxy::GetThumbnailMediumUrl(const std::string& picNameID) const {
    std::optional<PicAssetConfig> config = GetPicAssetConfig(picNameID);
    return config ? std::optional<std::string>(config->thumbnailMediumUrl) : std::nullopt;
}

std::optional<std::string> NetAssetDataProxy::GetBinUrl(const std::string& picNameID) const {
    std::optional<PicAssetConfig> config = GetPicAssetConfig(picNameID);
    return config ? std::optional<std::string>(config->binBinUrl) : std::nullopt;
}

}  // namespace PelkoParade::QD
