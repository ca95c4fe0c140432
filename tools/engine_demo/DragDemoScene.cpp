/*
 * Builds the demo scene by instantiating its template and giving the parts that the template
 * lacks: one tile sprite drawn in code, shared by all the renderers, and a single SpriteDrag on
 * the root. If the template does not load or build, the scene stays empty and the error is logged.
 */
#include "tools/engine_demo/DragDemoScene.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tools/engine_demo/SpriteDrag.h"

namespace EngineDemo {

using namespace Engine;

void DragDemoScene::Build(Scene&) {
    const Template* document = Resources::Load<Template>(kTemplate);
    SceneObject* root = document != nullptr ? document->Instantiate() : nullptr;
    if (root == nullptr) {
        Log::Error("DragDemoScene: the template '" + std::string(kTemplate) + "' does not build");
        return;
    }
    Sprite* tile = MakeTileSprite();
    for (SpriteRenderer* renderer : root->GetComponentsInChildren<SpriteRenderer>(true)) {
        renderer->SetSprite(tile);
    }
    root->AddComponent<SpriteDrag>();
}

Sprite* DragDemoScene::MakeTileSprite() {
    Texture2D* texture = Texture2D::Create(kTilePixels, kTilePixels, "Tile");
    const Color32 white{255, 255, 255, 255};
    const Color32 rim{190, 190, 190, 255};
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            // The rim is 8 pixels wide: columns and rows 0 to 7 and 192 to 199 of 200.
            bool edge = x < 8 || y < 8 || x >= kTilePixels - 8 || y >= kTilePixels - 8;
            texture->SetPixel(x, y, edge ? rim : white);
        }
    }
    texture->Apply();
    auto side = static_cast<float>(kTilePixels);
    // 200 pixels at 100 per unit make a tile 2 units wide, with its pivot in the middle.
    return Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f}, kPixelsPerUnit, {}, "Tile");
}

}  // namespace EngineDemo
