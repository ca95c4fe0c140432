/*
 * Shares a picture by writing it to a file and giving the bridge that file's path. The calls with
 * a picture id load the stored image bytes, while ShareTextureToSocial encodes a texture to PNG;
 * both then meet in _DoSharePicToSocial, which stamps, names and writes the file. Apart from that,
 * the manager listens for removed watermarks and deletes the picture's cached video.
 */
#include "services/export/ShareManager.h"

#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/TextureLoadManager.h"
#include "services/ads/AdCooldownControl.h"
#include "services/ads/AdManager.h"
#include "services/bridge/SDKManager.h"
#include "services/export/ExportPaths.h"
#include "services/export/ImageFileExtension.h"
#include "services/export/PaintWaterMarker.h"
#include "services/seams/ServiceData.h"
#include "services/seams/ServiceTips.h"

namespace KestinGame {

using SDK::SDKDefine;

void ShareManager::OnInit() {
    m_WatermarkRemoved = GameResponse::Data::onPicWatermarkRemoved.Subscribe(
        [](const std::shared_ptr<PicWatermarkRemovedArgs>& args) {
            if (args) {
                OnPicWatermarkRemoved(args->picNameID);
            }
        });
}

void ShareManager::OnPicWatermarkRemoved(const std::string& picNameID) {
    // The cached video dates from before the removal, so it is deleted to keep it from being used
    // again. An id that is no safe file name gives no path, and nothing is deleted.
    std::optional<std::string> video = ExportPaths::VideoFile(picNameID);
    if (video && KavoFramWork::FileUtil::Exists(*video)) {
        KavoFramWork::FileUtil::Delete(*video);
    }
}

void ShareManager::SharePicToSocial(const std::string& picNameID, std::function<void(bool)> onFinish) {
    SharePicToSocial(picNameID, false, std::move(onFinish));
}

void ShareManager::SharePicToSocial(const std::string& picNameID, bool useWaterMark,
                                    std::function<void(bool)> onFinish) {
    if (picNameID.empty()) {
        return;
    }
    std::optional<KavoFramWork::Bytes> bytes =
        KavoFramWork::TextureLoadManager::Instance()->LoadPictureBytesImmediate(
            picNameID, KavoFramWork::PicTextureType::Paint_Low, KavoFramWork::PicAspectType::Normal);
    if (!bytes) {
        return;
    }
    _DoSharePicToSocial(picNameID, *bytes, useWaterMark, std::move(onFinish));
}

void ShareManager::_DoSharePicToSocial(const std::string& picNameID, const KavoFramWork::Bytes& imageBytes,
                                       bool useWaterMark, std::function<void(bool)> onFinish) {
    if (imageBytes.empty() || picNameID.empty()) {
        return;
    }
    PaintWaterMarker* marker = PaintWaterMarker::Instance();
    const KavoFramWork::Bytes bytes =
        useWaterMark && marker->ShouldUseWaterMark() ? PaintWaterMark(imageBytes) : imageBytes;
    // The type is read after the stamping, because stamping can change it: JPEG bytes come back
    // from PaintWaterMark as PNG and must be named ".png".
    std::optional<std::string> extension = ImageFileExtension::Of(bytes);
    std::optional<std::string> path =
        extension ? ExportPaths::ShareFile(picNameID, *extension) : std::nullopt;
    // Bytes that are neither PNG nor JPEG have no extension and so no path; they take the same
    // failure branch as a failed write.
    if (!path || !KavoFramWork::FileUtil::WriteAllBytes(*path, bytes, false)) {
        Engine::Log::Error(
            "ShareManager: _DoSharePicToSocial(): the share file could not be written, picNameID = " +
            picNameID);
        ServiceTips::ShowTip(kShareFailedKey, kTipSeconds);
        if (onFinish) {
            onFinish(false);
        }
        return;
    }
    // Reached only once the file is written, so a failed share starts no cooldown.
    if (AdCooldownControl* cooldowns = AdManager::cooldownControl()) {
        cooldowns->StartCooldown_OpenAD();
    }
    if (SDK::SDKManager* bridge = SDK::SDKManager::Instance()) {
        // onFinish is moved into the callback and must not be used in this method afterwards. Any
        // result other than Success is reported as false.
        bridge->SharePicture(*path, [onFinish = std::move(onFinish)](SDKDefine::ShareResult result) {
            if (onFinish) {
                onFinish(result == SDKDefine::ShareResult::Success);
            }
        });
    }
}

void ShareManager::ShareTextureToSocial(const std::string& picNameID, Engine::Texture2D* texture,
                                        std::function<void(bool)> onFinish) {
    if (texture == nullptr) {
        if (onFinish) {
            onFinish(false);
        }
        return;
    }
    KavoFramWork::Bytes png = texture->EncodeToPNG();
    // The method takes over the texture, so the caller must not use it after the call. The
    // encoding has to come first, since it needs the pixels.
    Engine::Object::DestroyImmediate(texture);
    _DoSharePicToSocial(picNameID, png, !ServiceData::IsPicRemoveWatermark(picNameID), std::move(onFinish));
}

KavoFramWork::Bytes ShareManager::PaintWaterMark(const KavoFramWork::Bytes& bytes) {
    if (bytes.empty()) {
        return bytes;
    }
    Engine::Texture2D* texture = Engine::Texture2D::Decode(bytes);
    if (texture == nullptr) {
        return bytes;
    }
    // Without a mark image the pixels stay as they are, but the result is still encoded again as
    // PNG.
    PaintWaterMarker::Instance()->PaintOnTexture2D(texture);
    KavoFramWork::Bytes png = texture->EncodeToPNG();
    Engine::Object::DestroyImmediate(texture);
    // If the encoding gives nothing, the input bytes are returned unstamped, so there is still an
    // image to share.
    return png.empty() ? bytes : png;
}

}  // namespace KestinGame
