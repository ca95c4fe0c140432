/*
 * Passes the sprite with its object's matrix, tint, material and slicing to the context; without a
 * sprite nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

void SpriteRenderer::Draw(RenderContext& context) {
    if (const Sprite* sprite = m_Sprite.Get()) {
        context.DrawSprite(*sprite, GetTransform()->GetLocalToWorldMatrix(), GetColor(), GetMaterial(),
                           m_DrawMode, m_Size);
    }
}

}  // namespace Engine
