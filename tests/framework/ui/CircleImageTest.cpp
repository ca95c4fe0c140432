#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/CameraHelper.h"
#include "framework/ui/CircleImage.h"
#include "tests/framework/ui/WindowFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector2;
using UITestSupport::kGreen;

// A window manager (whose UI camera tells the circle when to push its values) and a green picture
// of 400 x 400 canvas units in the middle of a 1080 x 1920 screen, on the UI root's canvas.
class CircleImageTest : public WindowTestSupport::WindowFixture {
protected:
    CircleImageTest() {
        Engine::Canvas* canvas = Manager().Root();
        Engine::RectTransform* rect = MakeRect("Picture", canvas->GetSceneObject(), {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
        picture = rect->GetSceneObject()->AddComponent<Engine::RawImage>();
        picture->SetTexture(Solid(8, 8, kGreen));
    }
    // Draws one frame (headless runs draw only the frames asked for).
    void DrawFrame() {
        Engine::RenderPipeline::Get().RequestFrame();
        Step();
    }

    Engine::RawImage* picture = nullptr;
};

TEST_F(CircleImageTest, RadiusAndSmoothAreClamped) {
    auto* circle = picture->GetSceneObject()->AddComponent<CircleImage>();
    struct Row {
        float radius, smooth, storedRadius, storedSmooth;
    };
    for (Row row : {Row{2, -1, 0.708f, 0}, Row{-1, 1, 0, 0.01f}, Row{0.3f, 0.004f, 0.3f, 0.004f}}) {
        circle->SetRadius(row.radius);
        circle->SetSmooth(row.smooth);
        EXPECT_FLOAT_EQ(circle->radius(), row.storedRadius);
        EXPECT_FLOAT_EQ(circle->smooth(), row.storedSmooth);
    }
}

TEST_F(CircleImageTest, ChangesOfAFrameReachTheMaterialOnceBeforeTheUIDraws) {
    auto* circle = picture->GetSceneObject()->AddComponent<CircleImage>();
    Step();  // the first frame applies the starting values
    Engine::Material* material = circle->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(picture->GetMaterial(), material);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 0.495f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Inversion"), -1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_OffsetW"), 1.0f);

    circle->SetRadius(0.2f);
    circle->SetRadius(0.3f);
    circle->SetInversion(true);
    Step();  // no frame drawn: nothing pushed yet
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 0.495f);
    std::uint64_t before = material->GetVersion();
    DrawFrame();
    EXPECT_EQ(material->GetVersion(), before + 4);  // the four values, once
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Inversion"), 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_OffsetW"), 0.0f);
    DrawFrame();
    EXPECT_EQ(material->GetVersion(), before + 4);
}

TEST_F(CircleImageTest, WithoutAGraphicTheMaterialIsMadeButNeverFed) {
    Engine::SceneObject* bare = Engine::SceneObject::CreateWith<Engine::RectTransform>("Bare");
    auto* circle = bare->AddComponent<CircleImage>();
    circle->ApplyImmediate();
    ASSERT_NE(circle->GetMaterial(), nullptr);
    EXPECT_FALSE(circle->GetMaterial()->HasProperty("_Radius"));
}

// The shader keeps the disc (or, inverted, all but the disc): read back at the middle, inside the
// edge and in the corner of the picture.
TEST_F(CircleImageTest, TheShaderCutsThePictureIntoADisc) {
    // The UI camera keeps what lies below; a camera under it clears every frame.
    auto* below = Engine::SceneObject::Create("Below")->AddComponent<Engine::Camera>();
    below->SetDepth(-100);
    below->SetCullingMask(0);
    below->SetBackgroundColor(Engine::Color::Black());
    auto* circle = picture->GetSceneObject()->AddComponent<CircleImage>();
    Step();
    auto pixelAt = [&](Vector2 canvasPoint) {
        Engine::Texture2D* shot = Capture();
        Engine::Color32 pixel =
            shot->GetPixel(static_cast<int>(540 + canvasPoint.x), static_cast<int>(960 + canvasPoint.y));
        Engine::Object::DestroyImmediate(shot);
        return pixel;
    };
    EXPECT_EQ(pixelAt({0, 0}), kGreen);
    EXPECT_EQ(pixelAt({150, 0}), kGreen);
    EXPECT_NE(pixelAt({190, 190}), kGreen);  // the corner lies outside the disc
    circle->SetInversion(true);
    EXPECT_NE(pixelAt({0, 0}), kGreen);
    EXPECT_EQ(pixelAt({190, 190}), kGreen);
}

TEST_F(CircleImageTest, CaptureReadsACameraBackWithoutTouchingTheActiveTarget) {
    EXPECT_EQ(CameraHelper::CreateFromRT(nullptr, 4, 4), nullptr);
    EXPECT_EQ(CameraHelper().GetScreenRectTex2D_Full(nullptr), nullptr);

    Engine::RenderTexture* active = Engine::RenderTexture::Create(8, 8);
    Engine::RenderTexture::SetActive(active);
    Engine::RenderTexture* source = Engine::RenderTexture::Create(64, 32);
    Engine::Texture2D* same = CameraHelper::CreateFromRT(source, 64, 32);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetWidth(), 64);
    EXPECT_EQ(same->GetHeight(), 32);
    EXPECT_EQ(Engine::RenderTexture::GetActive(), active);
    Engine::Texture2D* scaled = CameraHelper::CreateFromRT(source, 16, 8);
    EXPECT_EQ(scaled->GetWidth(), 16);
    EXPECT_EQ(Engine::RenderTexture::GetActive(), active);
    Engine::RenderTexture::SetActive(nullptr);

    Engine::SceneObject* object = Engine::SceneObject::Create("Capture Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(Engine::Color{1, 0, 0, 1});
    camera->SetCullingMask(0);
    Engine::Texture2D* shot = CameraHelper().GetScreenRectTex2D_Full(camera);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 1080);
    EXPECT_EQ(shot->GetHeight(), 1920);
    EXPECT_EQ(shot->GetPixel(10, 10), UITestSupport::kRed);
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
}

}  // namespace
