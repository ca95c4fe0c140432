#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite at its object's transform, whole or nine-sliced to a size.
class SpriteRenderer final : public Renderer {
public:
    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_Sprite = sprite; }
    SpriteDrawMode GetDrawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    // The size in world units that a sliced sprite is stretched to; zero keeps the sprite's own.
    Vector2 GetSize() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

    void Draw(RenderContext& context) override;

private:
    Ref<Sprite> m_Sprite;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size;
};

}  // namespace Engine
