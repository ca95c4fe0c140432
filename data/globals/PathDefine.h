#pragma once

#include <optional>
#include <string>

#include "framework/loading/PicAspectType.h"
#include "framework/loading/PicSourceType.h"
#include "framework/loading/PicTextureType.h"

namespace PelkoParade::QD {

// Every persistent path of the data layer, under the persistent data folder; folder and file
// names are scrambled (StringHelper). A name from outside (a picture id) becomes part of a path
// only when it is a safe id (SafeFileName); otherwise the path builder answers none, logged.
class PathDefine {
public:
    // The persistent data folder + the relative path.
    static std::string GetDirectory(const std::string& relativePath);
    // The folders, each ending in "/".
    static std::string NetConfigDataFolderPath();
    static std::string NetImageIconFolderPath();
    static std::string PicTexFolderPath();
    static std::string PlayerSaveFolderPath();
    static std::string NewNetConfigSaveFolderPath();
    static std::string TempDataFolderPath();
    static std::string VideoRecordFrameCacheFolderPath();
    static std::string VideoCacheFolderPath();
    static std::string VideoFrameEndingFolderPath();
    static std::string NetNormalVideoFrameEndingFolderPath();
    static std::string NetWallPaperVideoFrameEndingFolderPath();
    static std::string InnerVideoFolderPath();

    // A file in the temporary folder.
    static std::string GetTempCacheFilePath(const std::string& fileName);
    // A file in the video cache (the name with its extension).
    static std::string GetVideoCachePath(const std::string& nameWithExtension);
    // The ending-frame folder of net videos: of wallpapers or of normal videos.
    static std::string GetNetVideoFrameEndingFolderPath(bool wallpaper);

    // A proxy's ".pr" file in the player-save folder, named by the scrambled save name.
    static std::string GetPlayerSavePath(const std::string& name);
    // A content cache (".cc") in the net-content folder.
    static std::string GetNewConfigSavePath(const std::string& name);
    // A content cache (".cc") in the picture-config folder.
    static std::string GetNetPicConfigSavePath(const std::string& name);

    // The file of a picture texture: "name", "name_PL", "name_PH" or "name_ORI" in the
    // picture-texture folder, or "name" in the UI-image folder; ".ab" for a bundle of the plain
    // kinds, ".png" otherwise. None (logged) for another texture type or an unsafe name.
    static std::optional<std::string> GetPicTexturePath(const std::string& picName,
                                                        KavoFramWork::PicTextureType tType,
                                                        KavoFramWork::PicAspectType aType,
                                                        KavoFramWork::PicSourceType sType, bool isBundle);
    static std::optional<std::string> GetPicTexturePath(const std::string& picName,
                                                        KavoFramWork::PicTextureType tType,
                                                        KavoFramWork::PicAspectType aType, bool isBundle);
    static std::optional<std::string> GetPicTexturePath(const std::string& picName,
                                                        KavoFramWork::PicTextureType tType);

private:
    static std::string Root();
    static std::string ScrambledFolder(const std::string& name);
};

}  // namespace PelkoParade::QD
