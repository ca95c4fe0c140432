#include "tools/engine_demo/DragDemoScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tools/engine_demo/SpriteDrag.h"

namespace EngineDemo {

using namespace Engine;

void DragDemoScene::Build(Scene&) {
    SceneObject* cameraObject = SceneObject::Create(Camera::kMainName);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(1920.0f / 2.0f / kPixelsPerUnit);
    camera->SetBackgroundColor({0.2f, 0.2f, 0.2f, 1.0f});

    AddTile("Red", {220, 40, 40, 255}, {-3, 4, 0}, 0);
    AddTile("Green", {40, 200, 60, 255}, {0, 0, 0}, 1);
    AddTile("Blue", {40, 80, 220, 255}, {3, -4, 0}, 2);

    SceneObject::Create("Drag")->AddComponent<SpriteDrag>();
}

void DragDemoScene::AddTile(const char* name, Color32 color, Vector3 position, int order) {
    // A plain square with a lighter rim, made in code.
    Texture2D* texture = Texture2D::Create(kTilePixels, kTilePixels, name);
    Color32 rim{static_cast<std::uint8_t>(color.r / 2 + 127), static_cast<std::uint8_t>(color.g / 2 + 127),
                static_cast<std::uint8_t>(color.b / 2 + 127), 255};
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            bool edge = x < 8 || y < 8 || x >= kTilePixels - 8 || y >= kTilePixels - 8;
            texture->SetPixel(x, y, edge ? rim : color);
        }
    }
    texture->Apply();
    auto side = static_cast<float>(kTilePixels);
    Sprite* sprite = Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f}, kPixelsPerUnit, {}, name);

    SceneObject* tile = SceneObject::Create(name);
    tile->GetTransform()->SetPosition(position);
    auto* renderer = tile->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    tile->AddComponent<BoxCollider>()->SetSize({side / kPixelsPerUnit, side / kPixelsPerUnit, 0.0f});
}

}  // namespace EngineDemo
