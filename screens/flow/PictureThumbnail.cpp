#include "screens/flow/PictureThumbnail.h"

#include "framework/loading/CacheExtension.h"

namespace PelkoParade::UI {

using KavoFramWork::CacheExtension;
using KavoFramWork::LoadResultType;
using KavoFramWork::PicTextureType;
using KavoFramWork::PictureLoadContextInfo;

bool PictureThumbnail::WasAborted(const PictureLoadContextInfo& context) {
    return context.loadResultType == LoadResultType::Failed_NetLoadingAbort ||
           context.loadResultType == LoadResultType::Failed_LocalLoadingAbort;
}

void PictureThumbnail::LoadPictureSmart(Engine::Component& owner, Engine::RawImage* rawImage,
                                        const std::string& picNameID, bool isFinish, Finish onFinish) {
    if (rawImage == nullptr) {
        return;
    }
    const PicTextureType type = isFinish ? PicTextureType::Paint_Low : PicTextureType::NoPaint_Low;
    Engine::Ref<Engine::RawImage> image(rawImage);
    auto answer = [&owner, image, picNameID, isFinish, onFinish](Engine::Texture2D* texture,
                                                                 PictureLoadContextInfo context) {
        if (texture != nullptr || !isFinish || WasAborted(context) || !image) {
            onFinish(texture, context);
            return;
        }
        CacheExtension::LoadPicture(image.Get(), picNameID, PicTextureType::NoPaint_Low,
                                    KavoFramWork::PicAspectType::Normal, KavoFramWork::PicSourceType::Default,
                                    KavoFramWork::LoadPriority::Normal,
                                    CacheExtension::FinishCallback::From(&owner, onFinish));
    };
    CacheExtension::LoadPicture(rawImage, picNameID, type, KavoFramWork::PicSourceType::Default,
                                CacheExtension::FinishCallback::From(&owner, answer));
}

}  // namespace PelkoParade::UI
