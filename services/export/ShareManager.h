#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture2D.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame {

// Shares a finished picture's low image through the platform bridge as a temporary file named by
// the picture id and the image's own type. Main thread only.
class ShareManager final : public KavoFramWork::Singleton<ShareManager> {
public:
    static constexpr float kTipSeconds = 2.0f;
    static constexpr const char* kShareFailedKey = "Sharing failed, please try again";

    // The live entry: shares without a watermark.
    void SharePicToSocial(const std::string& picNameID, std::function<void(bool)> onFinish);
    // Shares the stored low image; nothing for an empty id or no image.
    void SharePicToSocial(const std::string& picNameID, bool useWaterMark,
                          std::function<void(bool)> onFinish);
    // Writes the bytes (stamped when asked) to the share file and asks the bridge to share it;
    // a file that could not be written is not shared, the player is told and onFinish gets false.
    void _DoSharePicToSocial(const std::string& picNameID, const KavoFramWork::Bytes& imageBytes,
                             bool useWaterMark, std::function<void(bool)> onFinish);
    // Shares the texture as PNG (destroying it), stamped unless the watermark was removed.
    void ShareTextureToSocial(const std::string& picNameID, Engine::Texture2D* texture,
                              std::function<void(bool)> onFinish);
    // The bytes with the watermark, as PNG; the bytes unchanged when empty or not an image.
    KavoFramWork::Bytes PaintWaterMark(const KavoFramWork::Bytes& bytes);

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<ShareManager>;
    ShareManager() = default;

    static void OnPicWatermarkRemoved(const std::string& picNameID);

    KavoFramWork::Subscription m_WatermarkRemoved;
};

}  // namespace KestinGame
