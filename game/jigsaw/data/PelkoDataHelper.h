#pragma once

#include <memory>

#include "game/jigsaw/data/IPelkoDataSource.h"

namespace KestinGame::Pelko {

// The jigsaw game's door to the data layer: the data facade (PelkoFacadeData), or a source set
// in its place (held weakly; tests and drivers set their own).
class PelkoDataHelper {
public:
    // Puts a data source in the facade's place; an empty handle restores the facade.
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
    // The height the jigsaw screens keep free at the bottom for the banner, in canvas units (the
    // data facade's, at least 110).
    static float GetBannerHeight();
    // The gems for finishing a board of that size (the data facade's table), applied now and shown
    // by the finish view later; the count granted, 0 when nothing was.
    static int GrantFinishReward(int mapSizeType);
    // Opens the reward window of a finish reward already granted.
    static void ShowFinishReward(int gems);

private:
    static std::shared_ptr<IPelkoDataSource> Source();
};

}  // namespace KestinGame::Pelko
