#pragma once

#include <memory>

#include "engine/assets/AssetData.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// The asset loaders of images. A ".png", ".jpg" or ".jpeg" file loads as a Texture2D (the
// default), as a Sprite of the whole image (pivot in the middle, 100 pixels per unit), or as a
// SpriteAtlas whose rectangles are the JSON file of the same name with ".atlas" before the
// extension ("UI/Cards.png" and "UI/Cards.atlas.json"; see SpriteAtlas for the format), read
// from the built-in resources. The image is decoded in the loaders' prepare step, so that an
// asynchronous load decodes on a worker thread.
class RenderAssetLoaders {
public:
    static constexpr const char* kAtlasSuffix = ".atlas";

    // Registers the three loaders with AssetLoaders (again replaces them).
    static void Register();

private:
    static std::shared_ptr<void> Prepare(const AssetData& data);
    // The decoded image: the prepared one when there is one, else decoded now; false when bad.
    static bool TakeImage(const AssetData& data, DecodedImage& image);
    static Texture2D* MakeTexture(const AssetData& data);
    static Sprite* MakeSprite(const AssetData& data);
    static SpriteAtlas* MakeAtlas(const AssetData& data);
};

}  // namespace Engine
