/*
 * Moves pictures and material effects through GPU render targets into textures the CPU can read.
 * GPUCopy and the material path share one shape: take a pooled target of the destination's size,
 * blit into it, read it back through ReadBack, release it, then apply if asked. The creating
 * methods check their input, make the texture and let one of the filling methods do the work.
 * Downsizing is passed on to TextureResize, and CreateFromRT and RenderPattern rest on the
 * framework's own helper.
 */
#include "services/export/TextureHelper.h"

#include "engine/render/Graphics.h"
#include "framework/loading/TextureHelper.h"
#include "services/export/TextureResize.h"

namespace KestinGame {

namespace {

// Keeps an empty or negative size from reaching texture creation: 0 by 100 is refused, 1 by 1
// passes.
bool Valid(int width, int height) {
    return width > 0 && height > 0;
}

}  // namespace

void TextureHelper::ReadBack(Engine::RenderTexture* target, Engine::Texture2D& texture) {
    // ReadPixels takes its pixels from the active render target, so the scope has to be opened
    // first and stay alive until the read is done.
    Engine::RenderTexture::ActiveScope active(target);
    // The region spans the texture's full size, so the target must be at least that large. The
    // callers here pass a target of exactly the same size.
    texture.ReadPixels(
        Engine::Rect{0, 0, static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())},
        0, 0);
}

Engine::Texture2D* TextureHelper::NewBilinearClamped(int width, int height) {
    Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    return texture;
}

void TextureHelper::GPUCopy(const Engine::Texture* src, Engine::Texture2D* dest,
                            bool makeDestNoLongerReadable, bool apply) {
    if (src == nullptr || dest == nullptr) {
        return;
    }
    Engine::RenderTexture* temporary =
        Engine::RenderTexture::GetTemporary(dest->GetWidth(), dest->GetHeight());
    Engine::Graphics::Blit(src, temporary);
    ReadBack(temporary, *dest);
    // Released only after ReadBack, because the pool may hand the target to another user as soon
    // as it is back.
    Engine::RenderTexture::ReleaseTemporary(temporary);
    // makeDestNoLongerReadable counts only together with apply. The hand-over follows Apply, so
    // the new pixels are uploaded before the readable copy is given up.
    if (apply) {
        dest->Apply();
        if (makeDestNoLongerReadable) {
            dest->MakeNoLongerReadable();
        }
    }
}

Engine::Texture2D* TextureHelper::CreateFrom(const Engine::Texture* src, int width, int height,
                                             bool makeDestNoLongerReadable, bool apply) {
    // Checked before the texture is created, so a refused call leaves nothing behind for the
    // caller to free.
    if (src == nullptr || !Valid(width, height)) {
        return nullptr;
    }
    Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
    texture->SetFilterMode(src->GetFilterMode());
    texture->SetWrapMode(src->GetWrapMode());
    // With apply false the returned texture holds the pixels that were read but has not been
    // applied; the caller then has to call Apply.
    GPUCopy(src, texture, makeDestNoLongerReadable, apply);
    return texture;
}

void TextureHelper::RenderToTexture2D(const Engine::Material* material, Engine::Texture2D* dest, bool apply) {
    if (material == nullptr || dest == nullptr) {
        return;
    }
    Engine::RenderTexture* temporary =
        Engine::RenderTexture::GetTemporary(dest->GetWidth(), dest->GetHeight());
    Engine::Graphics::Blit(nullptr, temporary, material);
    ReadBack(temporary, *dest);
    Engine::RenderTexture::ReleaseTemporary(temporary);
    if (apply) {
        dest->Apply();
    }
}

Engine::Texture2D* TextureHelper::RenderToTexture2D(const Engine::Material* material, int width, int height) {
    if (material == nullptr || !Valid(width, height)) {
        return nullptr;
    }
    Engine::Texture2D* texture = NewBilinearClamped(width, height);
    // The filling overload is told to apply, so the texture is ready to draw when it is returned.
    RenderToTexture2D(material, texture, true);
    return texture;
}

Engine::Texture2D* TextureHelper::RenderToTexture2D_UseSizeMip(const Engine::Material* material, int, int,
                                                               int destWidth, int destHeight) {
    return RenderToTexture2D(material, destWidth, destHeight);
}

Engine::Texture2D* TextureHelper::RenderTextureToTexture2D(const Engine::Texture* src, int width,
                                                           int height) {
    if (src == nullptr || !Valid(width, height)) {
        return nullptr;
    }
    Engine::Texture2D* texture = NewBilinearClamped(width, height);
    // The texture is applied but stays readable, so the caller can still get at its pixels, for
    // instance to encode them.
    GPUCopy(src, texture, false, true);
    return texture;
}

Engine::Texture2D* TextureHelper::RenderTextureToTexture2D_UseSizeMip(const Engine::Texture* src, int width,
                                                                      int height) {
    Engine::Texture2D* texture = TextureResize::RenderTextureToTexture2D_UseSizeMip(src, width, height);
    // TextureResize sets the clamp wrap but not the filter, which is added here. It answers null
    // for a missing source or an empty size, hence the check.
    if (texture != nullptr) {
        texture->SetFilterMode(Engine::FilterMode::Bilinear);
    }
    return texture;
}

Engine::RenderTexture* TextureHelper::RenderTextureToRT(const Engine::Texture* src, int width, int height,
                                                        bool useSizeMip) {
    return TextureResize::RenderTextureToRT(src, width, height, useSizeMip);
}

Engine::Texture2D* TextureHelper::CreateFromRT(Engine::RenderTexture* src, int expectedWidth,
                                               int expectedHeight) {
    if (src == nullptr || !Valid(expectedWidth, expectedHeight)) {
        return nullptr;
    }
    Engine::Texture2D* texture =
        KavoFramWork::TextureHelper::CreateFromRT(src, expectedWidth, expectedHeight);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    return texture;
}

void TextureHelper::LoadFromRT(Engine::Texture2D* tex, Engine::RenderTexture* src, bool doApply) {
    if (tex == nullptr || src == nullptr) {
        return;
    }
    Engine::RenderTexture* stretched = nullptr;
    // A difference in either dimension leads to the stretch. A 512x512 source for a 256x256
    // texture is scaled down as a whole; read directly, it would yield only a 256x256 corner.
    if (src->GetWidth() != tex->GetWidth() || src->GetHeight() != tex->GetHeight()) {
        Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
        stretched = Engine::RenderTexture::Create(tex->GetWidth(), tex->GetHeight());
        Engine::Graphics::Blit(src, stretched);
        // Puts the caller's target back before ReadBack opens its scope, so that scope starts from
        // the caller's target and not from the stretched one.
        Engine::RenderTexture::SetActive(previous);
    }
    ReadBack(stretched != nullptr ? stretched : src, *tex);
    if (doApply) {
        tex->Apply();
    }
    // Destroyed last because ReadBack takes its pixels from it. When the sizes match nothing was
    // created, and src itself stays untouched.
    if (stretched != nullptr) {
        Engine::Object::DestroyImmediate(stretched);
    }
}

void TextureHelper::RenderPattern(Engine::RenderTexture* target, const Engine::Texture* src,
                                  const Engine::Texture* pattern, const Engine::Rect& patternRect) {
    if (target == nullptr || src == nullptr || pattern == nullptr) {
        return;
    }
    const auto width = static_cast<float>(target->GetWidth());
    const auto height = static_cast<float>(target->GetHeight());
    Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
    // The framework takes the rectangle as fractions of the target. On a 200x100 target, the pixel
    // rectangle (50, 25, 100, 50) becomes (0.25, 0.25, 0.5, 0.5).
    KavoFramWork::TextureHelper::RenderPattern(
        target, src, pattern,
        Engine::Rect{patternRect.x / width, patternRect.y / height, patternRect.width / width,
                     patternRect.height / height});
    Engine::RenderTexture::SetActive(previous);
}

void TextureHelper::SafeBlit(const Engine::Texture* src, Engine::RenderTexture* dest) {
    if (src == nullptr || dest == nullptr) {
        return;
    }
    Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
    Engine::Graphics::Blit(src, dest);
    // The target saved before the blit is put back, so the caller goes on drawing where it was,
    // whatever the blit made active.
    Engine::RenderTexture::SetActive(previous);
}

}  // namespace KestinGame
