#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws the particles of the particle system on its object as squares of their size, in their
// colour times the renderer's, with a sprite or plain white.
class ParticleSystemRenderer final : public Renderer {
public:
    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_Sprite = sprite; }

    // Draws every live particle.
    void Draw(RenderContext& context) override;

private:
    Ref<Sprite> m_Sprite;
};

}  // namespace Engine
