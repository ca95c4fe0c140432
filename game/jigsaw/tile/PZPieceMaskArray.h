#pragma once

#include <string>
#include <vector>

#include "engine/assets/ResourceRequest.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/core/events/PelkoMapSizeType.h"

namespace Engine {
struct AssetData;
}

namespace KestinGame::Pelko {

// The mask sprites of one grid size, one per cell in sprite-index order, cut from one atlas
// (an image and its ".atlas.json" rectangles in the built-in resources). Loaded as the resource
// of the atlas's path; it holds the atlas while it lives.
class PZPieceMaskArray final : public Engine::Asset {
public:
    explicit PZPieceMaskArray(std::string name) : Engine::Asset(std::move(name)) {}

    // Registers the loader that makes mask sets of atlas images (decoded off the main thread
    // when loaded asynchronously).
    static void RegisterLoader();
    // The built-in mask set of a grid size; empty outside the six sizes.
    static std::string PathOf(PelkoMapSizeType size);
    // The mask set of the size, cached; null (logged) when it cannot be loaded.
    static PZPieceMaskArray* Load(PelkoMapSizeType size);
    // Starts loading the mask set of the size; null outside the six sizes.
    static std::shared_ptr<Engine::ResourceRequest> LoadAsync(PelkoMapSizeType size);

    std::vector<Engine::Ref<Engine::Sprite>> maskSpriteList;

    // The sprite at the index, or null when the index is outside the set.
    Engine::Sprite* GetSprite(int index) const;
    std::size_t Count() const { return maskSpriteList.size(); }

protected:
    void DestroyNow() override;

private:
    static std::shared_ptr<void> Prepare(const Engine::AssetData& data);
    static PZPieceMaskArray* Make(const Engine::AssetData& data);

    Engine::Ref<Engine::SpriteAtlas> m_Atlas;
};

}  // namespace KestinGame::Pelko
