#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// Sprites cut from one image by a JSON list of rectangles:
// {"pixelsPerUnit": 100, "sprites": [{"name": "a", "x": 0, "y": 0, "w": 64, "h": 64,
//   "pivot": [0.5, 0.5], "border": [left, bottom, right, top]}, ...]}
// x and y are the bottom-left corner in pixels from the image's bottom-left; pivot, border and
// pixelsPerUnit are optional.
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}

    // Decodes the image and cuts the sprites; null (logged) when the image or any entry is bad.
    static SpriteAtlas* Load(std::span<const std::uint8_t> imageBytes, std::string_view json,
                             std::string name = {});
    // Cuts the sprites from a texture it then owns; null (logged, the texture destroyed) when
    // the list is bad.
    static SpriteAtlas* Create(Texture2D* texture, std::string_view json, std::string name = {});

    Texture2D* GetTexture() const { return m_Texture.Get(); }
    // The sprites in list order.
    std::vector<Sprite*> GetSprites() const;
    // The sprite of that name, or null.
    Sprite* GetSprite(std::string_view name) const;
    std::size_t GetSpriteCount() const { return m_Sprites.size(); }
    // True when neither the atlas nor any of its sprites, nor its texture, is held from outside
    // the atlas: a sprite in use keeps the atlas, so that a later load finds it instead of a copy.
    bool IsUnused() const override;

protected:
    void DestroyNow() override;

private:
    bool CutSprites(std::string_view json);

    Ref<Texture2D> m_Texture;
    std::vector<Ref<Sprite>> m_Sprites;
};

}  // namespace Engine
