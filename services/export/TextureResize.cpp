/*
 * Scales a picture on the GPU, going down in steps of one half when the target is much smaller, so
 * that fine detail is averaged and not skipped. Both public methods check their input, save the
 * active target, let Blits do the scaling and restore the active target. They differ in the end
 * product: one reads the last pooled target back into a texture and releases it, the other hands
 * the last created target to the caller.
 */
#include "services/export/TextureResize.h"

#include <cmath>

#include "engine/render/Graphics.h"

namespace KestinGame {

namespace {

// Decides whether stepping is worthwhile. The comparison is strict and uses integer halves: from
// 2048x1536, a 1024x768 target takes one blit, while 256x192 is stepped.
bool Halves(const Engine::Texture& src, int destWidth, int destHeight) {
    const float sourceAspect = static_cast<float>(src.GetWidth()) / static_cast<float>(src.GetHeight());
    const float destAspect = static_cast<float>(destWidth) / static_cast<float>(destHeight);
    return std::fabs(sourceAspect - destAspect) < 0.1f && destWidth < src.GetWidth() / 2;
}

}  // namespace

Engine::RenderTexture* TextureResize::Blits(const Engine::Texture& src, int destWidth, int destHeight,
                                            bool useSizeMip, bool temporary) {
    auto make = [temporary](int width, int height) {
        return temporary ? Engine::RenderTexture::GetTemporary(width, height)
                         : Engine::RenderTexture::Create(width, height);
    };
    // Must mirror make: pooled targets go back to the pool, created ones are destroyed. Mixing the
    // two would break the ownership of the target.
    auto drop = [temporary](Engine::RenderTexture* used) {
        if (temporary) {
            Engine::RenderTexture::ReleaseTemporary(used);
        } else {
            Engine::Object::DestroyImmediate(used);
        }
    };
    auto blit = [&](const Engine::Texture* source, int width, int height) {
        Engine::RenderTexture* target = make(width, height);
        Engine::Graphics::Blit(source, target);
        return target;
    };
    if (!useSizeMip || !Halves(src, destWidth, destHeight)) {
        return blit(&src, destWidth, destHeight);
    }
    Engine::RenderTexture* last = blit(&src, src.GetWidth() / 2, src.GetHeight() / 2);
    auto next = [&](int width, int height) {
        Engine::RenderTexture* target = blit(last, width, height);
        // The previous step is dropped only after the blit has read from it. src never passes
        // through here, so the caller's picture survives.
        drop(last);
        last = target;
    };
    // For 2048x1536 down to 256x192 the first blit gives 1024x768, the loop adds 512x384 and stops
    // at width 256, and the closing blit gives 256x192. Only the width ends the loop; the closing
    // blit sets the exact size.
    for (int w = src.GetWidth() / 4, h = src.GetHeight() / 4; w > destWidth; w /= 2, h /= 2) {
        next(w, h);
    }
    next(destWidth, destHeight);
    return last;
}

Engine::Texture2D* TextureResize::RenderTextureToTexture2D_UseSizeMip(const Engine::Texture* src,
                                                                      int destWidth, int destHeight) {
    if (src == nullptr || destWidth <= 0 || destHeight <= 0) {
        return nullptr;
    }
    Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
    Engine::RenderTexture* last = Blits(*src, destWidth, destHeight, true, true);
    auto* result = Engine::Texture2D::Create(destWidth, destHeight);
    result->SetWrapMode(Engine::TextureWrapMode::Clamp);
    Engine::RenderTexture::SetActive(last);
    result->ReadPixels(Engine::Rect{0, 0, static_cast<float>(destWidth), static_cast<float>(destHeight)}, 0,
                       0);
    result->Apply();
    // The caller's target is made active again before last is released, so a target that is back
    // in the pool is not left active.
    Engine::RenderTexture::SetActive(previous);
    Engine::RenderTexture::ReleaseTemporary(last);
    return result;
}

Engine::RenderTexture* TextureResize::RenderTextureToRT(const Engine::Texture* src, int destWidth,
                                                        int destHeight, bool useSizeMip) {
    if (src == nullptr || destWidth <= 0 || destHeight <= 0) {
        return nullptr;
    }
    Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
    Engine::RenderTexture* target = Blits(*src, destWidth, destHeight, useSizeMip, false);
    target->SetFilterMode(Engine::FilterMode::Bilinear);
    target->SetWrapMode(Engine::TextureWrapMode::Clamp);
    Engine::RenderTexture::SetActive(previous);
    return target;
}

}  // namespace KestinGame
