#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Engine {

// Drawing outside the cameras.
class Graphics {
public:
    // Stretches the source over the whole destination (the screen for null), replacing its
    // pixels, through the material's effect when one is given; false when nothing was drawn.
    static bool Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr);
};

}  // namespace Engine
