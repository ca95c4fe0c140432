#pragma once

#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"
#include "services/bridge/SDKDefine.h"
#include "services/export/PicSaveType.h"

namespace KestinGame {

// Saves a finished picture's full image to the photo album through the platform bridge, resized
// by save type, as JPEG of quality 75 on the phone and PNG elsewhere, and shows the player the
// album's answer. The watermark is stamped only where asked for. Main thread only.
class PicSaver final : public KavoFramWork::Singleton<PicSaver> {
public:
    static constexpr int kJpegQuality = 75;
    static constexpr float kTipSeconds = 2.0f;
    static constexpr const char* kSavedKey = "Saved to your photos";
    static constexpr const char* kSaveFailedKey = "Saving failed, please try again";

    // The live entry: the album by save type without a watermark, or the wallpaper (full size,
    // the watermark unless removed).
    void SavePictureToPhotoAlbumOrSetWallpaperWithSaveType(const std::string& picNameID, bool isSetWallpaper,
                                                           KavoFramWork::PicSaveType type);
    // Full size; the watermark only for a wallpaper whose watermark was not removed.
    void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper);
    // Full size, no resize.
    void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                               bool isSetWallpaper);
    // The album, resized by save type.
    void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                               KavoFramWork::PicSaveType saveType);
    // Stamps (when asked), encodes and hands the texture to the album; nothing for no texture.
    void SaveTexture2D(const std::string& picName, Engine::Texture2D* texture, bool useWaterMark,
                       bool isSetWallpaper);
    void SaveTexture2DAndDestoryTex(const std::string& picName, Engine::Texture2D* texture, bool useWaterMark,
                                    bool isSetWallpaper, bool destroyTexAfterSave);
    void OnSetWallPaperResult(SDK::SDKDefine::SetWallPaperResult result);
    // Shows the text in the tip view for 2 s.
    void ShowMessageBox(const std::string& content);
    // Asks the bridge to save the picture's cached video.
    void SaveVideoToAlbum(const std::string& picNameID);

    // The album's encoding of the texture on the platform.
    static KavoFramWork::Bytes EncodeForAlbum(const Engine::Texture2D& texture,
                                              Engine::RuntimePlatform platform);
    // The side of a save type's square; none for the full size.
    static std::optional<int> SizeOf(KavoFramWork::PicSaveType type);

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<PicSaver>;
    PicSaver() = default;

    void SaveFullImage(const std::string& picNameID, bool useWaterMark, bool isSetWallpaper,
                       std::optional<int> size);
    void OnAlbumResult(SDK::SDKDefine::SavePhotoResult result);

    KavoFramWork::Subscription m_PhotoResult;
    KavoFramWork::Subscription m_VideoResult;
};

}  // namespace KestinGame
