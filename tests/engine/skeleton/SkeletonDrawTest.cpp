#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SceneSkeleton.h"
#include "tests/engine/skeleton/TestSkeleton.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// A 200 x 200 screen under a camera of size 5: 20 pixels per world unit, the origin at (100, 100).
class SkeletonDrawTest : public TestSupport::EngineFixture {
protected:
    SkeletonDrawTest() {
        GetPlatform().SetWindowSize(200, 200);
        SceneObject* object = SceneObject::Create("Main Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(5.0f);
        camera->SetBackgroundColor(Color::Black());
    }
    // A sprite one world unit square, of one colour.
    static Sprite* Square(Color32 color) {
        Texture2D* texture = Texture2D::Create(20, 20);
        for (Color32& pixel : texture->GetRawPixels()) {
            pixel = color;
        }
        texture->Apply();
        return Sprite::Create(texture, {0, 0, 20, 20}, {0.5f, 0.5f}, 20.0f);
    }
    static Color32 PixelAt(int x, int y) {
        return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(x, y);
    }
};

TEST_F(SkeletonDrawTest, SlotsDrawTheirSkinsSpritesWhereTheirBonesStand) {
    Sprite* red = Square(kRed);
    Sprite* green = Square(kGreen);
    SceneObject* object = SceneObject::Create("hero");
    SceneSkeleton* skeleton = object->AddComponent<SceneSkeleton>();
    skeleton->SetSkeletonData(SkeletonData::LoadFromText(kTestSkeletonJson, "hero"));
    skeleton->GetRenderer()->SetSpriteResolver([&](const std::string& name) {
        return name == "sprites/body" ? red : (name == "sprites/body_gold" ? green : nullptr);
    });
    EXPECT_EQ(PixelAt(100, 100), kRed);
    EXPECT_EQ(PixelAt(100, 115), kBlack);

    skeleton->GetSkeleton().SetSkin("gold");
    skeleton->GetSkeleton().PoseWithAnimation("jump", 0.1f);  // the root rises one unit
    EXPECT_EQ(PixelAt(100, 100), kBlack);
    EXPECT_EQ(PixelAt(100, 120), kGreen);

    skeleton->GetSkeleton().Slots()[0].attachment.reset();
    EXPECT_EQ(PixelAt(100, 120), kBlack);
}

}  // namespace
}  // namespace Engine
