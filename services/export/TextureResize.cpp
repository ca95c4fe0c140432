#include "services/export/TextureResize.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace KestinGame {

namespace {

// The source blitted into a new temporary target of the size.
Engine::RenderTexture* BlitInto(const Engine::Texture* source, int width, int height) {
    Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(width, height);
    Engine::Graphics::Blit(source, target);
    return target;
}

// The last target blitted into a new one of the size; the last one is released.
Engine::RenderTexture* BlitOn(Engine::RenderTexture* last, int width, int height) {
    Engine::RenderTexture* target = BlitInto(last, width, height);
    Engine::RenderTexture::ReleaseTemporary(last);
    return target;
}

}  // namespace

Engine::Texture2D* TextureResize::RenderTextureToTexture2D_UseSizeMip(const Engine::Texture* src,
                                                                      int destWidth, int destHeight) {
    if (src == nullptr || destWidth <= 0 || destHeight <= 0) {
        return nullptr;
    }
    Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
    const int width = src->GetWidth();
    const int height = src->GetHeight();
    const float sourceAspect = static_cast<float>(width) / static_cast<float>(height);
    const float destAspect = static_cast<float>(destWidth) / static_cast<float>(destHeight);
    Engine::RenderTexture* last = nullptr;
    if (std::fabs(sourceAspect - destAspect) < 0.1f && destWidth < width / 2) {
        last = BlitInto(src, width / 2, height / 2);
        for (int w = width / 4, h = height / 4; w > destWidth; w /= 2, h /= 2) {
            last = BlitOn(last, w, h);
        }
        last = BlitOn(last, destWidth, destHeight);
    } else {
        last = BlitInto(src, destWidth, destHeight);
    }
    auto* result = Engine::Texture2D::Create(destWidth, destHeight);
    result->SetWrapMode(Engine::TextureWrapMode::Clamp);
    Engine::RenderTexture::SetActive(last);
    result->ReadPixels(Engine::Rect{0, 0, static_cast<float>(destWidth), static_cast<float>(destHeight)}, 0,
                       0);
    result->Apply();
    Engine::RenderTexture::SetActive(previous);
    Engine::RenderTexture::ReleaseTemporary(last);
    return result;
}

}  // namespace KestinGame
