/*
 * Saves pictures and videos to the album through the platform bridge. The calls that take a
 * picture id narrow down to SaveFullImage, which loads the image, resizes it when the save type
 * has a size, passes it to SaveTexture2D and destroys what it loaded. SaveTexture2D stamps,
 * encodes and hands over bytes, while a video is handed over as a path. The album's answers to
 * both come back through the subscriptions made in OnInit and end in the same tip.
 */
#include "services/export/PicSaver.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/loading/TextureLoadManager.h"
#include "services/ads/AdCooldownControl.h"
#include "services/ads/AdManager.h"
#include "services/bridge/SDKManager.h"
#include "services/export/ExportPaths.h"
#include "services/export/PaintWaterMarker.h"
#include "services/export/TextureResize.h"
#include "services/seams/ServiceData.h"
#include "services/seams/ServiceTips.h"

namespace KestinGame {

using KavoFramWork::PicSaveType;
using SDK::SDKDefine;

namespace {

void StartOpenAdCooldown() {
    if (AdCooldownControl* cooldowns = AdManager::cooldownControl()) {
        cooldowns->StartCooldown_OpenAD();
    }
}

}  // namespace

void PicSaver::OnInit() {
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        // The handlers capture this, so the subscriptions are kept in members and last as long as
        // the saver. If there is no bridge at this point, none is made and album results show no
        // tip.
        m_PhotoResult = bridge->onSaveToPhotoAlbumResult.Subscribe(
            [this](const SDKDefine::SavePhotoResult& result) { OnAlbumResult(result); });
        m_VideoResult = bridge->onSaveVideoToAlbumResult.Subscribe(
            [this](const SDKDefine::SavePhotoResult& result) { OnAlbumResult(result); });
    }
}

void PicSaver::OnAlbumResult(SDKDefine::SavePhotoResult result) {
    ServiceTips::ShowTip(result == SDKDefine::SavePhotoResult::Success ? kSavedKey : kSaveFailedKey,
                         kTipSeconds);
}

std::optional<int> PicSaver::SizeOf(PicSaveType type) {
    switch (type) {
        case PicSaveType::LEVEL_1:
            return 1024;
        case PicSaveType::LEVEL_2:
            return 1536;
        // LEVEL_3 lands here, as would a value outside the enum; none means that no resize is
        // done.
        default:
            return std::nullopt;
    }
}

void PicSaver::SavePictureToPhotoAlbumOrSetWallpaperWithSaveType(const std::string& picNameID,
                                                                 bool isSetWallpaper, PicSaveType type) {
    if (isSetWallpaper) {
        // The type of the third argument picks the overload: a bool means wallpaper at full size,
        // a PicSaveType means album with resize. PicSaveType is a scoped enum and does not convert
        // to bool, so the two cannot be mixed up silently. The save type has no effect on a
        // wallpaper.
        SavePictureToPhotoAlbumOrSetWallpaper(picNameID, !ServiceData::IsPicRemoveWatermark(picNameID), true);
    } else {
        SavePictureToPhotoAlbumOrSetWallpaper(picNameID, false, type);
    }
}

void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper) {
    // For an album save the first operand is already false, so the removal state is not even asked
    // for.
    const bool useWaterMark = isSetWallpaper && !ServiceData::IsPicRemoveWatermark(picNameID);
    SavePictureToPhotoAlbumOrSetWallpaper(picNameID, useWaterMark, isSetWallpaper);
}

void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                                     bool isSetWallpaper) {
    SaveFullImage(picNameID, useWaterMark, isSetWallpaper, std::nullopt);
}

void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                                     PicSaveType saveType) {
    SaveFullImage(picNameID, useWaterMark, false, SizeOf(saveType));
}

void PicSaver::SaveFullImage(const std::string& picNameID, bool useWaterMark, bool isSetWallpaper,
                             std::optional<int> size) {
    if (picNameID.empty()) {
        return;
    }
    // The image may be stamped in place and is destroyed below, so it must not be a texture that
    // other code shares.
    Engine::Texture2D* image = KavoFramWork::TextureLoadManager::Instance()->LoadPictureImmediateNotCache(
        picNameID, KavoFramWork::PicTextureType::Paint_Ori, KavoFramWork::PicAspectType::Normal);
    if (image == nullptr) {
        Engine::Log::Error(fmt::format("保存图失败 picNameID = {0}", picNameID));
        ServiceTips::ShowTip(kSaveFailedKey, kTipSeconds);
        return;
    }
    // The resize is to a square, for example 1536 x 1536 for LEVEL_2. If it yields no texture, the
    // image is saved at its own size instead of failing.
    Engine::Texture2D* resized =
        size ? TextureResize::RenderTextureToTexture2D_UseSizeMip(image, *size, *size) : nullptr;
    SaveTexture2D(picNameID, resized != nullptr ? resized : image, useWaterMark, isSetWallpaper);
    // Both textures can go now, because SaveTexture2D passes on encoded bytes and keeps no pointer
    // to the texture.
    Engine::Object::DestroyImmediate(image);
    if (resized != nullptr) {
        Engine::Object::DestroyImmediate(resized);
    }
}

void PicSaver::SaveTexture2D(const std::string&, Engine::Texture2D* texture, bool useWaterMark,
                             bool isSetWallpaper) {
    if (texture == nullptr) {
        return;
    }
    PaintWaterMarker* marker = PaintWaterMarker::Instance();
    // The stamp has to come before the encoding. It changes the caller's own texture, so a texture
    // kept after this call keeps the mark.
    if (useWaterMark && marker->ShouldUseWaterMark()) {
        marker->PaintOnTexture2D(texture);
    }
    KavoFramWork::Bytes bytes = EncodeForAlbum(*texture, Engine::Application::GetPlatform());
    // The cooldown starts before the bytes are checked, so it also runs when the encoding failed.
    StartOpenAdCooldown();
    if (bytes.empty()) {
        Engine::Log::Error(
            "PaintPicSaver: SaveTexture2D(): _DoSaveTexToPhotoAlbum(): error! msg = the picture "
            "could not be encoded");
        ServiceTips::ShowTip(kSaveFailedKey, kTipSeconds);
        return;
    }
    if (!isSetWallpaper) {
        if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
            bridge->SaveToPhotoAlbum(bytes);
        }
    }
}

void PicSaver::SaveTexture2DAndDestoryTex(const std::string& picName, Engine::Texture2D* texture,
                                          bool useWaterMark, bool isSetWallpaper, bool destroyTexAfterSave) {
    SaveTexture2D(picName, texture, useWaterMark, isSetWallpaper);
    // With destroyTexAfterSave false the texture stays with the caller, who must destroy it.
    if (destroyTexAfterSave && texture != nullptr) {
        Engine::Object::DestroyImmediate(texture);
    }
}

KavoFramWork::Bytes PicSaver::EncodeForAlbum(const Engine::Texture2D& texture,
                                             Engine::RuntimePlatform platform) {
    // The platform comes in as an argument, so the choice of format depends on the arguments
    // alone.
    return platform == Engine::RuntimePlatform::Android ? texture.EncodeToJPG(kJpegQuality)
                                                        : texture.EncodeToPNG();
}

void PicSaver::OnSetWallPaperResult(SDKDefine::SetWallPaperResult result) {
    ServiceTips::ShowTip(result == SDKDefine::SetWallPaperResult::Success ? "set success" : "set fail",
                         kTipSeconds);
}

void PicSaver::ShowMessageBox(const std::string& content) {
    ServiceTips::ShowTip(content, kTipSeconds);
}

void PicSaver::SaveVideoToAlbum(const std::string& picNameID) {
    if (picNameID.empty()) {
        return;
    }
    // As with pictures, the cooldown starts first, even when the id then gives no path.
    StartOpenAdCooldown();
    std::optional<std::string> video = ExportPaths::VideoFile(picNameID);
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    if (video && bridge != nullptr) {
        // Only the path is passed on and the file is not read here; the answer reaches
        // OnAlbumResult through m_VideoResult.
        bridge->SaveVideoToAlbum(*video);
    }
}

}  // namespace KestinGame
