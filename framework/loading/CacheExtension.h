#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/core/kernel/Delegate.h"
#include "framework/loading/LoadPriority.h"
#include "framework/loading/PicAspectType.h"
#include "framework/loading/PicSourceType.h"
#include "framework/loading/PictureLoadContextInfo.h"
#include "framework/loading/TextureSizeAdaptStyle.h"

namespace KavoFramWork {

// The picture operations every picture view calls on its raw image, through the image's
// TextureLoadAgent: load a picture texture for it, and show a texture (or none) on it.
class CacheExtension {
public:
    // (texture or null, the variant asked for and the result); called at most once per load,
    // never for a superseded or aborted one, possibly inside LoadPicture.
    using FinishCallback = Delegate<Engine::Texture2D*, PictureLoadContextInfo>;

    // Aspect Normal, priority Normal, no recovery.
    static void LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID, PicTextureType tType,
                            PicSourceType sType, const FinishCallback& onFinish);
    // Aspect Normal, no recovery.
    static void LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID, PicTextureType tType,
                            PicSourceType sType, LoadPriority priority, const FinishCallback& onFinish);
    // No recovery.
    static void LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID, PicTextureType tType,
                            PicAspectType aType, PicSourceType sType, LoadPriority priority,
                            const FinishCallback& onFinish);
    // Loads the picture texture for the image; nothing for a null image. The image's texture is
    // not set: the view does that with SetTexture. With `decodeAtLeast`, see
    // TextureLoadManager::LoadPicture.
    static void LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID, PicTextureType tType,
                            PicAspectType aType, PicSourceType sType, LoadPriority priority,
                            bool recoverFromNetIfNotExist, const FinishCallback& onFinish,
                            int decodeAtLeast = 0);

    // Without fitting.
    static void SetTexture(Engine::RawImage* rawImage, Engine::Texture* texture) {
        SetTexture(rawImage, texture, false, TextureSizeAdaptStyle::Center);
    }
    // Style Center.
    static void SetTexture(Engine::RawImage* rawImage, Engine::Texture* texture, bool tryAdaptTextureSize) {
        SetTexture(rawImage, texture, tryAdaptTextureSize, TextureSizeAdaptStyle::Center);
    }
    // Shows the texture (or none) on the image; the agent gives back what the image no longer
    // shows. With fitting, the image's size adaptor gets the texture's size (100 x 100 for none).
    static void SetTexture(Engine::RawImage* rawImage, Engine::Texture* texture, bool tryAdaptTextureSize,
                           TextureSizeAdaptStyle adaptStyle);
};

}  // namespace KavoFramWork
