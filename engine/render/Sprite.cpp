/*
 * Describes a pixel rectangle of a texture and converts it to texture coordinates. Create refuses
 * a missing texture or a bad rectangle before anything is made; the constructor checks only the
 * scale.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Log.h"

namespace Engine {

// A scale of zero or less becomes kDefaultPixelsPerUnit, so GetWorldSize never divides by zero.
Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
               std::string name)
    : Asset(std::move(name)),
      m_Texture(texture),
      m_Rect(rect),
      m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit),
      m_Border(border) {}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
                       std::string name) {
    if (texture == nullptr) {
        Log::Error("Sprite: no texture for sprite '" + name + "'");
        return nullptr;
    }
    // Touching the edge is allowed: x 64 with width 64 fits a texture 128 wide. An empty rect is
    // refused.
    bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                  rect.XMax() <= static_cast<float>(texture->GetWidth()) &&
                  rect.YMax() <= static_cast<float>(texture->GetHeight());
    if (!inside) {
        Log::Error("Sprite: rect of sprite '" + name + "' lies outside its texture");
        return nullptr;
    }
    return Asset::Create<Sprite>(texture, rect, pivot, pixelsPerUnit, border, std::move(name));
}

Rect Sprite::GetUVRect() const {
    const Texture2D* texture = m_Texture.Get();
    // The texture may have been destroyed since the sprite was made; an empty rect is returned
    // then, and for a zero size, which would otherwise be divided by.
    if (texture == nullptr || texture->GetWidth() == 0 || texture->GetHeight() == 0) {
        return {};
    }
    auto width = static_cast<float>(texture->GetWidth());
    auto height = static_cast<float>(texture->GetHeight());
    // In a texture 128 wide, x 32 and width 64 give 0.25 and 0.5.
    return {m_Rect.x / width, m_Rect.y / height, m_Rect.width / width, m_Rect.height / height};
}

SpriteUVCorners Sprite::GetUVCorners() const {
    Rect uv = GetUVRect();
    return {{uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.YMin()}};
}

}  // namespace Engine
