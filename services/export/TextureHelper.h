#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace KestinGame {

// GPU texture operations of the picture export: blits (with a material or of a texture) into
// render targets, read back into textures. Each restores the render target that was active;
// temporary targets go back to the pool, created ones are destroyed; what an operation answers
// belongs to the caller. A missing texture, target or material does nothing or answers null.
// Main thread only.
class TextureHelper {
public:
    // src blitted into a target of dest's size and read back into dest; applied only when asked,
    // and then handed to the renderer for good when makeDestNoLongerReadable is set.
    static void GPUCopy(const Engine::Texture* src, Engine::Texture2D* dest, bool makeDestNoLongerReadable,
                        bool apply = true);
    // A new texture of the size with src's filter and wrap modes, filled by GPUCopy.
    static Engine::Texture2D* CreateFrom(const Engine::Texture* src, int width, int height,
                                         bool makeDestNoLongerReadable, bool apply = true);
    // The material's effect alone drawn over dest's size and read back into dest.
    static void RenderToTexture2D(const Engine::Material* material, Engine::Texture2D* dest,
                                  bool apply = true);
    // The material's effect alone drawn into a new bilinear, clamped texture of the size.
    static Engine::Texture2D* RenderToTexture2D(const Engine::Material* material, int width, int height);
    // As above at the destination size; the source size is not used.
    static Engine::Texture2D* RenderToTexture2D_UseSizeMip(const Engine::Material* material, int srcWidth,
                                                           int srcHeight, int destWidth, int destHeight);
    // src in one blit into a new bilinear, clamped texture of the size.
    static Engine::Texture2D* RenderTextureToTexture2D(const Engine::Texture* src, int width, int height);
    // The downsizing blit (TextureResize), bilinear.
    static Engine::Texture2D* RenderTextureToTexture2D_UseSizeMip(const Engine::Texture* src, int width,
                                                                  int height);
    // A new render target of the size (see TextureResize::RenderTextureToRT).
    static Engine::RenderTexture* RenderTextureToRT(const Engine::Texture* src, int width, int height,
                                                    bool useSizeMip);
    // A new bilinear, clamped texture of the expected size read back from src, stretched first
    // through a created target when src's size differs.
    static Engine::Texture2D* CreateFromRT(Engine::RenderTexture* src, int expectedWidth, int expectedHeight);
    // src read back into tex, stretched first through a created target when the sizes differ;
    // applied only when doApply.
    static void LoadFromRT(Engine::Texture2D* tex, Engine::RenderTexture* src, bool doApply);
    // src over the whole target, then pattern with transparency into patternRect (pixels of the
    // target from its bottom-left).
    static void RenderPattern(Engine::RenderTexture* target, const Engine::Texture* src,
                              const Engine::Texture* pattern, const Engine::Rect& patternRect);
    // One blit of src into dest.
    static void SafeBlit(const Engine::Texture* src, Engine::RenderTexture* dest);

private:
    // The active target read into the texture from (0, 0) over its size.
    static void ReadBack(Engine::RenderTexture* target, Engine::Texture2D& texture);
    static Engine::Texture2D* NewBilinearClamped(int width, int height);
};

}  // namespace KestinGame
