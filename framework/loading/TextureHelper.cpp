/*
 * Moves pictures between textures and render targets: a source is drawn into a target, the target
 * is read back into a Texture2D, and the target is then given back. ReadBack is the step shared by
 * the copying and creating methods, and CutTexture and PaintOnTexture2D build on CreateFromRT and
 * CreateFrom. A temporary target must stay held until its pixels have been read.
 */
#include "framework/loading/TextureHelper.h"

#include <optional>

#include "engine/core/Ref.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

namespace {

constexpr Engine::Rect kWhole{0, 0, 1, 1};
constexpr const char* kPatternShader = "Game/Transparent";

Engine::Texture2D* NewTexture(int width, int height) {
    Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
    texture->SetUseMipMap(false);
    return texture;
}

}  // namespace

// The Ref is tested on each call, so the material is made again if the Ref has become empty, while
// the shader is registered once.
Engine::Material* TextureHelper::MaterialSet::renderPatternMat() {
    static const Engine::Shader* shader = Engine::Shader::Register(kPatternShader, Engine::ShaderDesc{});
    static Engine::Ref<Engine::Material> material;
    if (!material) {
        material = Engine::Material::Create(shader, kPatternShader);
    }
    return material.Get();
}

// The rectangle comes from the texture's size, not the target's, so both must match; the callers
// here make them equal before they call.
void TextureHelper::ReadBack(Engine::RenderTexture* target, Engine::Texture2D& texture) {
    Engine::RenderTexture::ActiveScope active(target);
    texture.ReadPixels(
        Engine::Rect{0, 0, static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())},
        0, 0);
    texture.Apply();
}

void TextureHelper::GPUCopy(const Engine::Texture* src, Engine::Texture2D* dest) {
    if (src == nullptr || dest == nullptr) {
        return;
    }
    Engine::RenderTexture* temporary =
        Engine::RenderTexture::GetTemporary(dest->GetWidth(), dest->GetHeight(), 0);
    Engine::Graphics::Blit(src, temporary);
    ReadBack(temporary, *dest);
    Engine::RenderTexture::ReleaseTemporary(temporary);
}

Engine::Texture2D* TextureHelper::CreateFrom(Engine::RenderTexture* renderTarget, bool withAlpha) {
    if (renderTarget == nullptr) {
        return nullptr;
    }
    Engine::Texture2D* texture = NewTexture(renderTarget->GetWidth(), renderTarget->GetHeight());
    ReadBack(renderTarget, *texture);
    // ReadBack has already applied the pixels, so the changed alpha needs a second Apply. Only
    // alpha is overwritten: (10, 20, 30, 128) becomes (10, 20, 30, 255), with no blending against
    // a background.
    if (!withAlpha) {
        for (Engine::Color32& pixel : texture->GetRawPixels()) {
            pixel.a = 255;
        }
        texture->Apply();
    }
    return texture;
}

Engine::Texture2D* TextureHelper::CreateFromRT(Engine::RenderTexture* renderTarget, int expectedWidth,
                                               int expectedHeight) {
    if (renderTarget == nullptr) {
        return nullptr;
    }
    // Stays null when the sizes already match, which tells the cleanup below that there is nothing
    // to destroy. The caller's target is never destroyed here.
    Engine::RenderTexture* stretched = nullptr;
    Engine::RenderTexture* source = renderTarget;
    if (renderTarget->GetWidth() != expectedWidth || renderTarget->GetHeight() != expectedHeight) {
        stretched = Engine::RenderTexture::Create(expectedWidth, expectedHeight, 0);
        Engine::Graphics::Blit(renderTarget, stretched);
        source = stretched;
    }
    Engine::Texture2D* texture = NewTexture(expectedWidth, expectedHeight);
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    ReadBack(source, *texture);
    if (stretched != nullptr) {
        Engine::Object::DestroyImmediate(stretched);
    }
    return texture;
}

Engine::Texture2D* TextureHelper::CutTexture(const Engine::Texture* src, const Engine::Rect& cutRect) {
    if (src == nullptr) {
        return nullptr;
    }
    // The cast drops the fraction: a source 1000 wide cut at 0.3335 gives 333 pixels, and one 100
    // wide cut at 0.005 gives 0 and so null.
    auto width = static_cast<int>(static_cast<float>(src->GetWidth()) * cutRect.width);
    auto height = static_cast<int>(static_cast<float>(src->GetHeight()) * cutRect.height);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    Engine::RenderTexture* temporary = Engine::RenderTexture::GetTemporary(width, height, 0);
    // Without blending the source's own alpha lands in the target, and nothing the temporary held
    // before shows through.
    Engine::Graphics::DrawTexture(temporary, kWhole, src, cutRect, MaterialSet::renderPatternMat(),
                                  Engine::BlendMode::None);
    Engine::Texture2D* texture = CreateFromRT(temporary, width, height);
    Engine::RenderTexture::ReleaseTemporary(temporary);
    return texture;
}

void TextureHelper::RenderPattern(Engine::RenderTexture* target, const Engine::Texture* srcTex,
                                  const Engine::Texture* patternTex, const Engine::Rect& patternRect) {
    Engine::Material* material = MaterialSet::renderPatternMat();
    if (target == nullptr || srcTex == nullptr || patternTex == nullptr || material == nullptr) {
        return;
    }
    // The base must come first and unblended, since it replaces the whole target; the pattern is
    // then blended over it. On an 800x600 target a patternRect 0.25 wide and 0.25 high covers
    // 200x150 pixels.
    Engine::Graphics::DrawTexture(target, kWhole, srcTex, kWhole, material, Engine::BlendMode::None);
    Engine::Graphics::DrawTexture(target, patternRect, patternTex, kWhole, material,
                                  Engine::BlendMode::Alpha);
}

Engine::Texture2D* TextureHelper::PaintOnTexture2D(const Engine::Texture* src,
                                                   const Engine::Texture* waterMark,
                                                   const Engine::Rect& rect) {
    if (src == nullptr || waterMark == nullptr) {
        return nullptr;
    }
    Engine::RenderTexture* temporary =
        Engine::RenderTexture::GetTemporary(src->GetWidth(), src->GetHeight(), 0);
    RenderPattern(temporary, src, waterMark, rect);
    Engine::Texture2D* texture = CreateFrom(temporary, false);
    Engine::RenderTexture::ReleaseTemporary(temporary);
    return texture;
}

Engine::Texture2D* TextureHelper::CreateFromPath(const std::string& path) {
    if (path.empty() || !FileUtil::Exists(path)) {
        return nullptr;
    }
    // The read can still fail after the existence check, and an empty optional then ends as null
    // like bytes that do not decode.
    std::optional<Bytes> bytes = FileUtil::ReadAllBytes(path);
    Engine::Texture2D* texture = bytes ? Engine::Texture2D::Decode(*bytes) : nullptr;
    if (texture != nullptr) {
        texture->SetUseMipMap(false);
    }
    return texture;
}

}  // namespace KavoFramWork
