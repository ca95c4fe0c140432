#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// The texture coordinates of a sprite's four corners.
struct SpriteUVCorners {
    Vector2 bottomLeft;
    Vector2 topLeft;
    Vector2 topRight;
    Vector2 bottomRight;
};

// A rectangle of a texture drawn as one picture: a pivot, a nine-slice border and a scale in
// pixels per world unit.
class Sprite final : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // rect: pixels of the texture, origin bottom-left; pivot: 0..1 inside the rect; border:
    // left, bottom, right, top in pixels.
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
           std::string name);

    // Makes a sprite; null (logged) without a texture or with a rect outside it.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {},
                          std::string name = {});

    Texture2D* GetTexture() const { return m_Texture.Get(); }
    Rect GetRect() const { return m_Rect; }
    Vector2 GetPivot() const { return m_Pivot; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    Vector4 GetBorder() const { return m_Border; }
    // The rect in texture coordinates (0..1).
    Rect GetUVRect() const;
    SpriteUVCorners GetUVCorners() const;
    // The size in world units at scale 1.
    Vector2 GetWorldSize() const { return m_Rect.Size() / m_PixelsPerUnit; }

private:
    Ref<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    Vector4 m_Border;
};

}  // namespace Engine
