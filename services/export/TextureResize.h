#pragma once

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
};

}  // namespace KestinGame
