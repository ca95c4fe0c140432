#include "engine/render/RenderAssetLoaders.h"

#include <optional>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"

namespace Engine {

namespace {

const std::vector<std::string> kImageExtensions{"png", "jpg", "jpeg"};

// What the prepare step leaves: the image, or nothing when the bytes did not decode.
struct PreparedImage {
    std::optional<DecodedImage> image;
};

}  // namespace

void RenderAssetLoaders::Register() {
    AssetLoaders::Register<Texture2D>(kImageExtensions, MakeTexture, Prepare);
    AssetLoaders::Register<Sprite>(kImageExtensions, MakeSprite, Prepare);
    AssetLoaders::Register<SpriteAtlas>(kImageExtensions, MakeAtlas, Prepare);
}

std::shared_ptr<void> RenderAssetLoaders::Prepare(const AssetData& data) {
    auto prepared = std::make_shared<PreparedImage>();
    try {
        prepared->image = ImageCodec::Decode(data.bytes);
    } catch (const std::exception&) {
        prepared->image.reset();  // out of memory: a failed decode, never an escaped throw
    }
    return prepared;
}

bool RenderAssetLoaders::TakeImage(const AssetData& data, DecodedImage& image) {
    std::optional<DecodedImage> decoded;
    if (data.prepared) {
        decoded = std::move(std::static_pointer_cast<PreparedImage>(data.prepared)->image);
    } else {
        decoded = ImageCodec::Decode(data.bytes);
    }
    if (!decoded) {
        Log::Error("Resources: image '" + data.path + "." + data.extension + "' does not decode");
        return false;
    }
    image = std::move(*decoded);
    return true;
}

Texture2D* RenderAssetLoaders::MakeTexture(const AssetData& data) {
    DecodedImage image;
    return TakeImage(data, image) ? Texture2D::FromImage(std::move(image), data.name) : nullptr;
}

Sprite* RenderAssetLoaders::MakeSprite(const AssetData& data) {
    Texture2D* texture = MakeTexture(data);
    if (texture == nullptr) {
        return nullptr;
    }
    Rect whole{0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
    Sprite* sprite =
        Sprite::Create(texture, whole, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, {}, data.name);
    if (sprite == nullptr) {
        Object::DestroyImmediate(texture);
    }
    return sprite;
}

SpriteAtlas* RenderAssetLoaders::MakeAtlas(const AssetData& data) {
    const TextAsset* list = Resources::Load<TextAsset>(data.path + kAtlasSuffix);
    if (list == nullptr) {
        Log::Warning("Resources: image '" + data.path + "' has no rectangles file '" + data.path +
                     kAtlasSuffix + ".json'");
        return nullptr;
    }
    Texture2D* texture = MakeTexture(data);
    if (texture == nullptr) {
        return nullptr;
    }
    // Only the renderer reads an atlas's pixels, and its sprites are drawn near their own size: it
    // lives on the GPU alone (when a renderer can take it), without smaller levels.
    texture->SetUseMipMap(false);
    texture->MakeNoLongerReadable();
    return SpriteAtlas::Create(texture, list->GetText(), data.name);
}

}  // namespace Engine
