/*
 * Draws one quad per live particle of the system on the same object, in the order they were
 * emitted, so later particles are submitted after earlier ones.
 */
#include "engine/effects/ParticleSystemRenderer.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/WhiteTexture.h"

namespace Engine {

void ParticleSystemRenderer::Draw(RenderContext& context) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->GetParticleCount() == 0) {
        return;
    }
    const Sprite* sprite = m_Sprite.Get();
    const Texture* texture =
        sprite != nullptr ? static_cast<const Texture*>(sprite->GetTexture()) : WhiteTexture::Get();
    TexturedQuad quad;
    if (sprite != nullptr) {
        // Without a sprite the quad keeps its default texture coordinates.
        quad.uv = sprite->GetUVRect();
    }
    for (const ParticleSystem::Particle& particle : system->GetParticles()) {
        const Vector3 centre = system->GetWorldPosition(particle);
        const float half = particle.size * 0.5f;
        // Corners are offset along the world axes, so the object's rotation and scale move the
        // centres but do not turn or resize the squares.
        quad.corners = {centre + Vector3(-half, -half, 0), centre + Vector3(-half, half, 0),
                        centre + Vector3(half, half, 0), centre + Vector3(half, -half, 0)};
        quad.color = particle.color * GetColor();
        context.DrawQuad(texture, quad, GetMaterial());
    }
}

}  // namespace Engine
