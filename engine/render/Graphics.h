#pragma once

#include "engine/math/Rect.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Engine {

// Drawing outside the cameras.
class Graphics {
public:
    // Stretches the source over the whole destination (the screen for null), replacing its
    // pixels, through the material's effect when one is given; without a source the effect alone
    // draws (its texture plain white). False when nothing was drawn.
    static bool Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr);
    // Draws the part uv of the texture (texture coordinates) onto the part area of the destination
    // (the screen for null), both from the bottom-left in 0..1; a material may draw without a
    // texture. False when nothing was drawn.
    static bool DrawTexture(RenderTexture* destination, const Rect& area, const Texture* texture,
                            const Rect& uv, const Material* material, BlendMode blend);
};

}  // namespace Engine
