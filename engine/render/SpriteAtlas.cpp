/*
 * Builds an atlas in one pass: Load decodes the image, Create hands the texture to a new atlas,
 * and CutSprites adds one sprite for each JSON entry. A failure at any entry discards the whole
 * atlas, so callers never get a partly cut one. The atlas owns the texture and the sprites
 * together, which shapes both the test for being unused and the order of destruction.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Engine {

SpriteAtlas* SpriteAtlas::Load(std::span<const std::uint8_t> imageBytes, std::string_view json,
                               std::string name) {
    Texture2D* texture = Texture2D::Decode(imageBytes, name);
    if (texture == nullptr) {
        Log::Error("SpriteAtlas: image of atlas '" + name + "' does not decode");
        return nullptr;
    }
    return Create(texture, json, std::move(name));
}

SpriteAtlas* SpriteAtlas::Create(Texture2D* texture, std::string_view json, std::string name) {
    SpriteAtlas* atlas = Asset::Create<SpriteAtlas>(std::move(name));
    // The atlas takes the texture before cutting, since CutSprites reads it from the member and a
    // failed cut relies on the atlas to destroy it.
    atlas->m_Texture = texture;
    if (!atlas->CutSprites(json)) {
        Object::DestroyImmediate(atlas);  // and the texture with it
        return nullptr;
    }
    return atlas;
}

bool SpriteAtlas::CutSprites(std::string_view json) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so fails the check below.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("sprites") || !document["sprites"].is_array()) {
        Log::Error("SpriteAtlas: atlas '" + GetName() + "' has no list of sprites");
        return false;
    }
    // A missing key or a wrong type throws from the JSON library, and the checks below throw as
    // well, so every bad entry ends in the one handler. Sprites cut before it stay in m_Sprites
    // until Create destroys the atlas.
    try {
        float pixelsPerUnit = document.value("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit);
        for (const nlohmann::json& entry : document["sprites"]) {
            Rect rect{entry.at("x").get<float>(), entry.at("y").get<float>(), entry.at("w").get<float>(),
                      entry.at("h").get<float>()};
            std::vector<float> pivot = entry.value("pivot", std::vector<float>{0.5f, 0.5f});
            std::vector<float> border = entry.value("border", std::vector<float>{0, 0, 0, 0});
            if (pivot.size() != 2 || border.size() != 4) {
                throw std::invalid_argument("pivot needs 2 values and border 4");
            }
            Sprite* sprite = Sprite::Create(m_Texture.Get(), rect, {pivot[0], pivot[1]}, pixelsPerUnit,
                                            {border[0], border[1], border[2], border[3]},
                                            entry.at("name").get<std::string>());
            if (sprite == nullptr) {
                throw std::invalid_argument("bad sprite rectangle");
            }
            m_Sprites.emplace_back(sprite);
        }
    } catch (const std::exception& error) {
        Log::Error("SpriteAtlas: atlas '" + GetName() + "' has a bad entry: " + error.what());
        return false;
    }
    return true;
}

// Sprites destroyed elsewhere are skipped, so the result can be shorter than GetSpriteCount.
std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> sprites;
    sprites.reserve(m_Sprites.size());
    for (const Ref<Sprite>& sprite : m_Sprites) {
        if (sprite) {
            sprites.push_back(sprite.Get());
        }
    }
    return sprites;
}

// When names repeat, the first live sprite in list order wins.
Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Ref<Sprite>& sprite : m_Sprites) {
        if (sprite && sprite->GetName() == name) {
            return sprite.Get();
        }
    }
    return nullptr;
}

bool SpriteAtlas::IsUnused() const {
    if (!Asset::IsUnused()) {
        return false;
    }
    long innerTextureHandles = 1;  // the atlas's own, and one per live sprite
    for (const Ref<Sprite>& sprite : m_Sprites) {
        if (sprite.Get() == nullptr) {
            continue;
        }
        // The atlas's own Ref accounts for one handle, so a second one means that the sprite is
        // held elsewhere.
        if (sprite->HandleCount() > 1) {
            return false;
        }
        innerTextureHandles += sprite->GetTexture() == m_Texture.Get() ? 1 : 0;
    }
    const Texture2D* texture = m_Texture.Get();
    // With three live sprites on this texture the atlas accounts for 1 + 3 = 4 handles; a fifth
    // comes from outside and keeps the atlas.
    return texture == nullptr || texture->HandleCount() <= innerTextureHandles;
}

void SpriteAtlas::DestroyNow() {
    // The sprites and the texture move to locals first, so nothing below reads the atlas's members
    // after the base class has destroyed it. The sprites then go before the texture they refer to.
    std::vector<Ref<Sprite>> sprites = std::move(m_Sprites);
    Ref<Texture2D> texture = m_Texture;
    Asset::DestroyNow();
    for (Ref<Sprite>& sprite : sprites) {
        Object::DestroyImmediate(sprite.Get());
    }
    Object::DestroyImmediate(texture.Get());
}

}  // namespace Engine
