#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws the skeleton of the skeleton component on its object: each slot's attachment sprite, in
// slot order, placed by its bone, tinted by the skeleton's colour, the slot's and the renderer's.
// Sprites are found by attachment sprite name through a resolver and kept.
class SkeletonRenderer final : public Renderer {
public:
    using SpriteResolver = std::function<Sprite*(const std::string&)>;

    // How sprite names become sprites (for instance from built-in resources or an atlas).
    void SetSpriteResolver(SpriteResolver resolver);

    void Draw(RenderContext& context) override;

private:
    Sprite* Resolve(const std::string& name);

    SpriteResolver m_Resolver;
    std::map<std::string, Ref<Sprite>> m_Sprites;
};

}  // namespace Engine
