#pragma once

#include "game/jigsaw/data/IPelkoDataSource.h"

namespace KestinGame::Pelko {

// The data layer as the jigsaw game reads it: the data facade's dirty marks and configuration
// requests and the picture texture data source's MD5 tables and paths (the picture file's MD5
// kind). Every answer is the facade's safe one while no data manager exists.
class PelkoFacadeData final : public IPelkoDataSource {
public:
    bool IsBuiltinPicData(const std::string& picName) const override;
    bool CheckDataInDirtyData(const std::string& picName) const override;
    void TryRemoveDirtyData(const std::string& picName) override;
    bool CheckPicUpdate(const std::string& picName) const override;
    std::optional<std::string> GetNetPicMD5(const std::string& picName) const override;
    void OnPicUpdateSuccess(const std::string& picName, const KavoFramWork::Bytes& bytes) override;
    std::optional<std::string> GetPicTexturePath(const std::string& picName,
                                                 KavoFramWork::PicTextureType type) const override;
    void RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                   ConfigCallback callback) override;
    void PlaySound2D(const std::string& soundName) override;
};

}  // namespace KestinGame::Pelko
