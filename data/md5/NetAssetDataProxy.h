#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/md5/AssetDataInfo.h"
#include "data/picture/TempData_GalleryPicture.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "framework/loading/INetAssetUrlSource.h"

namespace PelkoParade::QD {

// The download addresses content replies announced, per picture and per UI image, saved as
// "NetAssetData"; the URL builders of the loading layer read them. Main thread only.
class NetAssetDataProxy : public KavoFramWork::BaseDataProxy, public KavoFramWork::INetAssetUrlSource {
public:
    NetAssetDataProxy();

    void Load() override;

    // Stores a UI image's address; nothing for an empty name or address.
    void AddOrModifyUiImage(const NetUiImageConfig& config);
    // Stores a reply picture's two addresses (empty ones included); an entry already held is
    // overwritten only with useNewCoverOld.
    void AddOrModifyPicAssetConfig(const TempData_GalleryPicture& picture, bool useNewCoverOld);
    // The picture's addresses; none for an empty or unknown name.
    std::optional<PicAssetConfig> GetPicAssetConfig(const std::string& picNameID) const;

    std::optional<std::string> GetUiImageUrl(const std::string& imageNameID) const override;
    std::optional<std::string> GetThumbnailMediumUrl(const std::string& picNameID) const override;
    std::optional<std::string> GetBinUrl(const std::string& picNameID) const override;

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return m_localDataInfo.get(); }

private:
    void RebuildMaps();

    std::unique_ptr<AssetDataInfo> m_localDataInfo;
    // Indexes into the lists, which only ever grow; the first entry of a name is kept.
    std::unordered_map<std::string, std::size_t> uiIconDic;
    std::unordered_map<std::string, std::size_t> picDic;
};

}  // namespace PelkoParade::QD
