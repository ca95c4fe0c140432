#include "framework/loading/CacheExtension.h"

#include "framework/core/tools/BaseExtensions.h"
#include "framework/loading/ITextureSizeAdaptor.h"
#include "framework/loading/TextureLoadAgent.h"

namespace KavoFramWork {

namespace {

constexpr int kNoTextureSize = 100;

TextureLoadAgent* AgentOf(Engine::RawImage* rawImage) {
    TextureLoadAgent* agent = BaseExtensions::GetOrAddComponent<TextureLoadAgent>(rawImage);
    agent->InitIfNeed();
    return agent;
}

}  // namespace

void CacheExtension::LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID,
                                 PicTextureType tType, PicSourceType sType, const FinishCallback& onFinish) {
    LoadPicture(rawImage, picNameID, tType, PicAspectType::Normal, sType, LoadPriority::Normal, false,
                onFinish);
}

void CacheExtension::LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID,
                                 PicTextureType tType, PicSourceType sType, LoadPriority priority,
                                 const FinishCallback& onFinish) {
    LoadPicture(rawImage, picNameID, tType, PicAspectType::Normal, sType, priority, false, onFinish);
}

void CacheExtension::LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID,
                                 PicTextureType tType, PicAspectType aType, PicSourceType sType,
                                 LoadPriority priority, const FinishCallback& onFinish) {
    LoadPicture(rawImage, picNameID, tType, aType, sType, priority, false, onFinish);
}

void CacheExtension::LoadPicture(Engine::RawImage* rawImage, const std::string& picNameID,
                                 PicTextureType tType, PicAspectType aType, PicSourceType sType,
                                 LoadPriority priority, bool recoverFromNetIfNotExist,
                                 const FinishCallback& onFinish, int decodeAtLeast) {
    if (rawImage == nullptr) {
        return;
    }
    auto onLoaded = TextureLoadAgent::FinishCallback::From(
        [onFinish, tType](Engine::Texture2D* texture, LoadResultType result) {
            onFinish(texture, PictureLoadContextInfo{tType, result});
        });
    AgentOf(rawImage)->LoadPicture(picNameID, tType, aType, sType, priority, recoverFromNetIfNotExist,
                                   onLoaded, decodeAtLeast);
}

void CacheExtension::SetTexture(Engine::RawImage* rawImage, Engine::Texture* texture,
                                bool tryAdaptTextureSize, TextureSizeAdaptStyle adaptStyle) {
    if (rawImage == nullptr) {
        return;
    }
    AgentOf(rawImage)->OnSetTexture(texture);
    rawImage->SetTexture(texture);
    if (!tryAdaptTextureSize) {
        return;
    }
    if (auto* adaptor = rawImage->GetComponent<ITextureSizeAdaptor>()) {
        adaptor->AdaptTextureSize(texture != nullptr ? texture->GetWidth() : kNoTextureSize,
                                  texture != nullptr ? texture->GetHeight() : kNoTextureSize, adaptStyle);
    }
}

}  // namespace KavoFramWork
