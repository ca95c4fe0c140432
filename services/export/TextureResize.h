#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace KestinGame {

// The downsizing blit of a picture.
class TextureResize {
public:
    // A new texture of the size: halving blits first when the aspect ratios match (within 0.1) and
    // the width is below half the source's, else one blit; null for no source. The source is left
    // as it is; the caller owns the new texture.
    static Engine::Texture2D* RenderTextureToTexture2D_UseSizeMip(const Engine::Texture* src, int destWidth,
                                                                  int destHeight);
    // A new bilinear, clamped render target of the size that the caller owns: the same halving
    // blits when useSizeMip is set and the halving condition holds, else one blit; null for no
    // source or an empty size.
    static Engine::RenderTexture* RenderTextureToRT(const Engine::Texture* src, int destWidth, int destHeight,
                                                    bool useSizeMip);

private:
    // The blits into targets of the pool (temporary) or made for the caller; the last one is
    // answered, every other one given back or destroyed once used.
    static Engine::RenderTexture* Blits(const Engine::Texture& src, int destWidth, int destHeight,
                                        bool useSizeMip, bool temporary);
};

}  // namespace KestinGame
