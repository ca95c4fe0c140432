#include "game/jigsaw/tile/PZPieceMaskArray.h"

#include "engine/assets/AssetData.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace KestinGame::Pelko {

namespace {

// The atlas's alphas decoded in the loader's prepare step, or nothing when they did not decode.
struct PreparedMasks {
    std::optional<Engine::DecodedAlpha> image;
};

}  // namespace

void PZPieceMaskArray::RegisterLoader() {
    Engine::AssetLoaders::Register<PZPieceMaskArray>({"png"}, &PZPieceMaskArray::Make,
                                                     &PZPieceMaskArray::Prepare);
}

std::string PZPieceMaskArray::PathOf(PelkoMapSizeType size) {
    switch (size) {
        case PelkoMapSizeType::_36:
            return "Vardune/EngineAsset/TileMaskArray_36";
        case PelkoMapSizeType::_64:
            return "Vardune/EngineAsset/TileMaskArray_64";
        case PelkoMapSizeType::_100:
            return "Vardune/EngineAsset/TileMaskArray_100";
        case PelkoMapSizeType::_144:
            return "Vardune/EngineAsset/TileMaskArray_144";
        case PelkoMapSizeType::_225:
            return "Vardune/EngineAsset/TileMaskArray_225";
        case PelkoMapSizeType::_400:
            return "Vardune/EngineAsset/TileMaskArray_400";
        default:
            return {};
    }
}

PZPieceMaskArray* PZPieceMaskArray::Load(PelkoMapSizeType size) {
    std::string path = PathOf(size);
    return path.empty() ? nullptr : Engine::Resources::Load<PZPieceMaskArray>(path);
}

std::shared_ptr<Engine::ResourceRequest> PZPieceMaskArray::LoadAsync(PelkoMapSizeType size) {
    std::string path = PathOf(size);
    return path.empty() ? nullptr : Engine::Resources::LoadAsync<PZPieceMaskArray>(path);
}

std::shared_ptr<void> PZPieceMaskArray::Prepare(const Engine::AssetData& data) {
    auto prepared = std::make_shared<PreparedMasks>();
    try {
        prepared->image = Engine::ImageCodec::DecodeAlpha(data.bytes);
    } catch (const std::exception&) {
        prepared->image.reset();  // out of memory: a failed decode, never an escaped throw
    }
    return prepared;
}

PZPieceMaskArray* PZPieceMaskArray::Make(const Engine::AssetData& data) {
    std::optional<Engine::DecodedAlpha> image =
        data.prepared ? std::move(std::static_pointer_cast<PreparedMasks>(data.prepared)->image)
                      : Engine::ImageCodec::DecodeAlpha(data.bytes);
    const Engine::TextAsset* list = Engine::Resources::Load<Engine::TextAsset>(data.path + ".atlas");
    Engine::SpriteAtlas* atlas =
        image && list != nullptr
            ? Engine::SpriteAtlas::Create(Engine::Texture2D::FromAlpha(std::move(*image), data.name),
                                          list->GetText(), data.name)
            : nullptr;
    if (atlas == nullptr) {
        Engine::Log::Error("PZPieceMaskArray: '" + data.path + "' is no mask atlas");
        return nullptr;
    }
    // Only the renderer reads the atlas, which holds alphas only: they live there alone, in a
    // quarter of the memory of pixels. The cells are drawn near their own size, so the atlas needs
    // no mipmaps, whose making on the GPU would cost more than its decode.
    atlas->GetTexture()->SetUseMipMap(false);
    atlas->GetTexture()->MakeNoLongerReadable();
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
    if (Engine::SpriteAtlas* atlas = m_Atlas.Get()) {
        Engine::Object::DestroyImmediate(atlas);  // the mask set owns its atlas
    }
    m_Atlas.Reset();
    Engine::Asset::DestroyNow();
}

}  // namespace KestinGame::Pelko
