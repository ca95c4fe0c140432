/*
 * Builds path strings under the persistent data folder and opens no file itself. The folder
 * builders start from Root() and end in "/", so the file builders append a name directly. Content
 * caches scramble both the folder and the file name, while a picture texture keeps the picture id
 * readable in its file name and therefore checks that id first. Player saves are left to SaveFile,
 * which chooses their folder and file name.
 */
#include "data/globals/PathDefine.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/loading/SafeFileName.h"

namespace PelkoParade::QD {

using KavoFramWork::PicAspectType;
using KavoFramWork::PicSourceType;
using KavoFramWork::PicTextureType;

std::string PathDefine::Root() {
    return Engine::Application::GetPersistentDataPath();
}

// The scrambled text is the folder's real name on disk. Changing a name passed in here, or what
// Encrypt returns for it, makes files stored earlier unreachable under the new path.
std::string PathDefine::ScrambledFolder(const std::string& name) {
    return Root() + "/" + KavoFramWork::StringHelper::Encrypt(name) + "/";
}

// The two parts are joined without a separator, so the relative path has to bring its own leading
// "/", as in "/folder/file".
std::string PathDefine::GetDirectory(const std::string& relativePath) {
    return Root() + relativePath;
}

std::string PathDefine::NetConfigDataFolderPath() {
    return ScrambledFolder("picNetConfig");
}

std::string PathDefine::NetImageIconFolderPath() {
    return ScrambledFolder("NetImageIcon");
}

std::string PathDefine::PicTexFolderPath() {
    return ScrambledFolder("PicTex");
}

std::string PathDefine::PlayerSaveFolderPath() {
    return KavoFramWork::SaveFile::PlayerSaveFolder() + "/";
}

std::string PathDefine::NewNetConfigSaveFolderPath() {
    return ScrambledFolder("NetConfig");
}

std::string PathDefine::TempDataFolderPath() {
    return Root() + "/_TempCacheData/";
}

std::string PathDefine::VideoRecordFrameCacheFolderPath() {
    return Root() + "/_VFCache/";
}

std::string PathDefine::VideoCacheFolderPath() {
    return Root() + "/_VideoCache/";
}

std::string PathDefine::VideoFrameEndingFolderPath() {
    return Root() + "/_VFE/";
}

std::string PathDefine::NetNormalVideoFrameEndingFolderPath() {
    return Root() + "/_NetNVFE/";
}

std::string PathDefine::NetWallPaperVideoFrameEndingFolderPath() {
    return Root() + "/_NetWVFE/";
}

std::string PathDefine::InnerVideoFolderPath() {
    return Root() + "/InnerVideoFile/";
}

std::string PathDefine::GetTempCacheFilePath(const std::string& fileName) {
    return TempDataFolderPath() + fileName;
}

std::string PathDefine::GetVideoCachePath(const std::string& nameWithExtension) {
    return VideoCacheFolderPath() + nameWithExtension;
}

std::string PathDefine::GetNetVideoFrameEndingFolderPath(bool wallpaper) {
    return wallpaper ? NetWallPaperVideoFrameEndingFolderPath() : NetNormalVideoFrameEndingFolderPath();
}

std::string PathDefine::GetPlayerSavePath(const std::string& name) {
    return KavoFramWork::SaveFile::GetPlayerSavePath(name);
}

std::string PathDefine::GetNewConfigSavePath(const std::string& name) {
    return NewNetConfigSaveFolderPath() + KavoFramWork::StringHelper::Encrypt(name) + ".cc";
}

std::string PathDefine::GetNetPicConfigSavePath(const std::string& name) {
    return NetConfigDataFolderPath() + KavoFramWork::StringHelper::Encrypt(name) + ".cc";
}

// The aspect and source parameters are unnamed because they do not affect the path: two calls that
// differ only in them get the same file.
std::optional<std::string> PathDefine::GetPicTexturePath(const std::string& picName, PicTextureType tType,
                                                         PicAspectType, PicSourceType, bool isBundle) {
    // Checked before the type, so an unsafe name gives no path for any texture type.
    if (!KavoFramWork::SafeFileName::IsValidId(picName)) {
        Engine::Log::Error("PathDefine : GetPicTexturePath(): the picture name is not a safe file name");
        return std::nullopt;
    }
    // Used by the two plain kinds only. For the picture "cat", NoPaint_Low gives "cat.ab" with
    // isBundle and "cat.png" without, but Paint_Low gives "cat_PL.png" either way.
    std::string extension = isBundle ? ".ab" : ".png";
    switch (tType) {
        case PicTextureType::NoPaint_Low:
            return PicTexFolderPath() + picName + extension;
        case PicTextureType::Paint_Low:
            return PicTexFolderPath() + picName + "_PL.png";
        case PicTextureType::Paint_High:
            return PicTexFolderPath() + picName + "_PH.png";
        case PicTextureType::Paint_Ori:
            return PicTexFolderPath() + picName + "_ORI.png";
        case PicTextureType::NetImageIcon:
            return NetImageIconFolderPath() + picName + extension;
        // A new texture type ends here, logged and without a path, until it has a case of its own.
        default:
            Engine::Log::Error("PathDefine : GetPicTexturePath(): invalid PicTextureType, type = " +
                               KavoFramWork::ToString(tType));
            return std::nullopt;
    }
}

std::optional<std::string> PathDefine::GetPicTexturePath(const std::string& picName, PicTextureType tType,
                                                         PicAspectType aType, bool isBundle) {
    return GetPicTexturePath(picName, tType, aType, PicSourceType::Default, isBundle);
}

// The short form asks for a loose image, not a bundle, so NoPaint_Low ends in ".png".
std::optional<std::string> PathDefine::GetPicTexturePath(const std::string& picName, PicTextureType tType) {
    return GetPicTexturePath(picName, tType, PicAspectType::Normal, PicSourceType::Default, false);
}

}  // namespace PelkoParade::QD
