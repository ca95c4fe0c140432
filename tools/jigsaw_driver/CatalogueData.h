#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/loading/INetAssetUrlSource.h"
#include "game/jigsaw/data/IPelkoDataSource.h"

namespace JigsawDriver {

// The data facade of a driven run, read from a content catalogue's records: each picture's file
// address and MD5. Nothing is dirty or outdated; derived images go to the run's data folder.
class CatalogueData final : public KestinGame::Pelko::IPelkoDataSource,
                            public KavoFramWork::INetAssetUrlSource {
public:
    struct Picture {
        std::string name;
        std::string binUrl;
        std::string binMD5;
    };

    // The pictures of the catalogue folder's records; none (logged) when they cannot be read.
    static std::optional<CatalogueData> Read(const std::filesystem::path& catalogue);

    const std::vector<Picture>& Pictures() const { return m_Pictures; }
    const Picture* Find(const std::string& name) const;

    bool IsBuiltinPicData(const std::string&) const override { return false; }
    bool CheckDataInDirtyData(const std::string&) const override { return false; }
    void TryRemoveDirtyData(const std::string&) override {}
    bool CheckPicUpdate(const std::string&) const override { return false; }
    std::optional<std::string> GetNetPicMD5(const std::string& name) const override;
    void OnPicUpdateSuccess(const std::string&, const KavoFramWork::Bytes&) override {}
    std::optional<std::string> GetPicTexturePath(const std::string& name,
                                                 KavoFramWork::PicTextureType type) const override;
    void RequestMultiPictureConfig(const std::vector<std::string>& names, ConfigCallback callback) override;
    void PlaySound2D(const std::string&) override {}

    std::optional<std::string> GetUiImageUrl(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> GetThumbnailMediumUrl(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<std::string> GetBinUrl(const std::string& name) const override;

private:
    std::vector<Picture> m_Pictures;
};

}  // namespace JigsawDriver
