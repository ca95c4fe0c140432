#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace KavoFramWork {

// Texture operations drawn by the renderer into render targets and read back: scaled copies,
// read-back of a target, cut-outs, a pattern over a picture, decoding an image file. Each one
// restores the active render target before it returns; new textures belong to the caller.
// Main thread only.
class TextureHelper {
public:
    // The material of the pattern drawing, made on first use in a run and kept for it.
    class MaterialSet {
    public:
        // Shader "Game/Transparent": a texture drawn with transparency.
        static Engine::Material* renderPatternMat();
    };

    // Draws src stretched to dest's size and reads it back into dest; nothing when either is missing.
    static void GPUCopy(const Engine::Texture* src, Engine::Texture2D* dest);
    // A new texture of the whole target (alpha kept, or made opaque without it); null for none.
    static Engine::Texture2D* CreateFrom(Engine::RenderTexture* renderTarget, bool withAlpha);
    // A new bilinear texture of the expected size from the target, stretched first when its size
    // differs; null for none.
    static Engine::Texture2D* CreateFromRT(Engine::RenderTexture* renderTarget, int expectedWidth,
                                           int expectedHeight);
    // The part of src inside cutRect (texture coordinates 0..1) as a new texture; null for no source
    // or a part smaller than a pixel.
    static Engine::Texture2D* CutTexture(const Engine::Texture* src, const Engine::Rect& cutRect);
    // src with waterMark drawn over it inside rect (0..1) as a new opaque texture; null when either
    // is missing.
    static Engine::Texture2D* PaintOnTexture2D(const Engine::Texture* src, const Engine::Texture* waterMark,
                                               const Engine::Rect& rect);
    // Draws srcTex over the whole target, then patternTex with transparency inside patternRect (0..1).
    static void RenderPattern(Engine::RenderTexture* target, const Engine::Texture* srcTex,
                              const Engine::Texture* patternTex, const Engine::Rect& patternRect);
    // Decodes a PNG or JPEG file into a new texture without mipmaps; null for an empty path, a
    // missing file or bytes that do not decode.
    static Engine::Texture2D* CreateFromPath(const std::string& path);

private:
    // Reads the whole active target into the texture and applies it.
    static void ReadBack(Engine::RenderTexture* target, Engine::Texture2D& texture);
};

}  // namespace KavoFramWork
