#pragma once

#include <memory>

#include "game/jigsaw/data/IPelkoDataSource.h"

namespace KestinGame::Pelko {

// The jigsaw game's door to the data layer: every answer is safe without a data source (no
// dirty mark, nothing outdated, no path, a configuration request that fails at once).
class PelkoDataHelper {
public:
    // Sets the data source; held weakly.
    static void SetDataSource(std::weak_ptr<IPelkoDataSource> source);

    static bool IsBuiltinPicData(const std::string& picName);
    static bool CheckDataInDirtyData(const std::string& picName);
    static void TryRemoveDirtyData(const std::string& picName);
    static bool CheckPicUpdate(const std::string& picName);
    static std::optional<std::string> GetNetPicMD5(const std::string& picName);
    static void OnPicUpdateSuccess(const std::string& picName, const KavoFramWork::Bytes& bytes);
    static std::optional<std::string> GetPicTexturePath(const std::string& picName,
                                                        KavoFramWork::PicTextureType type);
    static void RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                          IPelkoDataSource::ConfigCallback callback);
    static void PlaySound2D(const std::string& soundName);
    // The height the jigsaw screens keep free at the bottom for the banner, in canvas units: the
    // larger of 110 and 0.0625 x canvas height + 30 (0.15 x on a tablet) while no banner reports
    // its height.
    static float GetBannerHeight();

private:
    static std::shared_ptr<IPelkoDataSource> Source();
};

}  // namespace KestinGame::Pelko
