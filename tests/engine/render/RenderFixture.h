#pragma once

#include <ostream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace Engine

namespace RenderTestSupport {

// A headless run with a small screen: 200 x 200 pixels, so that a camera of size 5 shows
// 20 pixels per world unit.
class RenderFixture : public TestSupport::EngineFixture {
protected:
    static constexpr int kScreen = 200;

    RenderFixture() { GetPlatform().SetWindowSize(kScreen, kScreen); }

    static Engine::Texture2D* Solid(int width, int height, Engine::Color32 color) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
        for (Engine::Color32& pixel : texture->GetRawPixels()) {
            pixel = color;
        }
        texture->Apply();
        return texture;
    }

    static Engine::Camera* MakeCamera(float size = 5.0f, Engine::Vector3 position = {0, 0, -10},
                                      std::string name = "Main Camera") {
        Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name));
        object->GetTransform()->SetPosition(position);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(size);
        camera->SetBackgroundColor(Engine::Color::Black());
        return camera;
    }

    // A sprite of 20 pixels per unit, so one texture pixel is one screen pixel at camera size 5.
    static Engine::SpriteRenderer* MakeSprite(Engine::Texture2D* texture, Engine::Vector3 position,
                                              const std::string& layer = "Default", int order = 0) {
        Engine::Sprite* sprite = Engine::Sprite::Create(
            texture,
            {0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())},
            {0.5f, 0.5f}, 20.0f);
        Engine::SceneObject* object = Engine::SceneObject::Create("sprite");
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // Draws every camera and reads the screen back; pixel (x, y) counts from the bottom-left.
    Engine::Texture2D* Capture() { return Engine::ScreenCapture::CaptureScreenshotAsTexture(); }
};

constexpr Engine::Color32 kRed{255, 0, 0, 255};
constexpr Engine::Color32 kGreen{0, 255, 0, 255};
constexpr Engine::Color32 kBlue{0, 0, 255, 255};
constexpr Engine::Color32 kWhite{255, 255, 255, 255};
constexpr Engine::Color32 kBlack{0, 0, 0, 255};

}  // namespace RenderTestSupport
