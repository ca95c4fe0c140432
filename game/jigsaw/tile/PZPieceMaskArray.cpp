#include "game/jigsaw/tile/PZPieceMaskArray.h"

#include "engine/assets/AssetData.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace KestinGame::Pelko {

void PZPieceMaskArray::RegisterLoader() {
    Engine::AssetLoaders::Register<PZPieceMaskArray>({"png"}, &PZPieceMaskArray::Make);
}

PZPieceMaskArray* PZPieceMaskArray::Make(const Engine::AssetData& data) {
    Engine::SpriteAtlas* atlas = Engine::Resources::Load<Engine::SpriteAtlas>(data.path);
    if (atlas == nullptr) {
        Engine::Log::Error("PZPieceMaskArray: '" + data.path + "' is no mask atlas");
        return nullptr;
    }
    auto* masks = Engine::Asset::Create<PZPieceMaskArray>(data.name);
    masks->m_Atlas = atlas;
    for (Engine::Sprite* sprite : atlas->GetSprites()) {
        masks->maskSpriteList.emplace_back(sprite);
    }
    return masks;
}

Engine::Sprite* PZPieceMaskArray::GetSprite(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= maskSpriteList.size()) {
        return nullptr;
    }
    return maskSpriteList[static_cast<std::size_t>(index)].Get();
}

void PZPieceMaskArray::DestroyNow() {
    maskSpriteList.clear();
    m_Atlas.Reset();
    Engine::Asset::DestroyNow();
}

}  // namespace KestinGame::Pelko
