/*
 * Checks the export's texture helpers by drawing known colours and reading single pixels back,
 * then the photo camera built on render targets. The first tests cover size, filter and wrap
 * modes, readability and the active render target across copies, blits and read-backs. The photo
 * tests place a blue quad before an orthographic camera and compare a synchronous photo with one
 * delivered at the end of the frame. Sample points lie away from colour borders, so filtering does
 * not disturb them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "services/export/PaintRTController.h"
#include "services/export/TextureHelper.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Engine::Color32;
using KestinGame::TextureHelper;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Allows 3 steps per channel, alpha included, for rounding on the way through the GPU: 252 passes
// for 255, 251 does not.
bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3 &&
           std::abs(a.a - b.a) <= 3;
}

// The export's texture operations on the GPU path, and the photo camera over a quad.
class TextureExportTest : public ServicesTestSupport::ServicesFixture {
protected:
    // Left half red, right half green.
    static Engine::Texture2D* Halves(int width, int height) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The border is at width / 2: with 64 columns, 0 to 31 are red and 32 to 63 green.
                // The row plays no part, so tests may sample at any height.
                texture->SetPixel(x, y, x < width / 2 ? kRed : kGreen);
            }
        }
        texture->Apply();
        return texture;
    }
    // Reads at the target's own size, so no stretching blurs the result.
    static Engine::Texture2D* Read(Engine::RenderTexture* target) {
        return TextureHelper::CreateFromRT(target, target->GetWidth(), target->GetHeight());
    }
};

TEST_F(TextureExportTest, CopiesAndBlitsGiveTheSizeAskedForAndLeaveTheActiveTarget) {
    // Set as the active target before anything runs, so that the check further down can tell
    // whether the helpers put it back.
    Engine::RenderTexture* active = Engine::RenderTexture::Create(4, 4);
    Engine::RenderTexture::SetActive(active);
    Engine::Texture2D* source = Halves(64, 32);
    // Point and Repeat are chosen because they differ from the Bilinear and Clamp that the blit
    // below sets; a copy that ignored its source would show.
    source->SetFilterMode(Engine::FilterMode::Point);
    source->SetWrapMode(Engine::TextureWrapMode::Repeat);

    Engine::Texture2D* copy = TextureHelper::CreateFrom(source, 16, 8, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFilterMode(), Engine::FilterMode::Point) << "the source's modes";
    EXPECT_EQ(copy->GetWrapMode(), Engine::TextureWrapMode::Repeat);
    // Scaled to 16 columns the border lies at 8, so 2 is red and 13 green.
    EXPECT_TRUE(Near(copy->GetPixel(2, 4), kRed));
    EXPECT_TRUE(Near(copy->GetPixel(13, 4), kGreen));
    EXPECT_TRUE(copy->IsReadable());

    // The last argument decides whether the copy gives up its CPU-side pixels; with true it can no
    // longer be read.
    Engine::Texture2D* sealed = TextureHelper::CreateFrom(source, 16, 8, true);
    EXPECT_FALSE(sealed->IsReadable()) << "handed to the renderer when asked";
    // The version shows whether a texture was marked for upload. The copy below is told not to
    // apply, so the number has to stay the same.
    const std::uint64_t version = copy->GetVersion();
    TextureHelper::GPUCopy(Halves(8, 8), copy, true, false);
    EXPECT_EQ(copy->GetVersion(), version) << "not applied: nothing marked for upload";
    EXPECT_TRUE(copy->IsReadable());

    Engine::Texture2D* blitted = TextureHelper::RenderTextureToTexture2D(source, 32, 32);
    EXPECT_EQ(blitted->GetFilterMode(), Engine::FilterMode::Bilinear);
    EXPECT_EQ(blitted->GetWrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_TRUE(Near(blitted->GetPixel(28, 16), kGreen));
    // Shrinks by a factor of 8 in both directions; the halves must survive, so column 4 of 64 is
    // still red.
    Engine::Texture2D* halved = TextureHelper::RenderTextureToTexture2D_UseSizeMip(Halves(512, 256), 64, 32);
    EXPECT_EQ(halved->GetWidth(), 64);
    EXPECT_TRUE(Near(halved->GetPixel(4, 16), kRed));

    Engine::RenderTexture* owned = TextureHelper::RenderTextureToRT(Halves(512, 256), 64, 32, true);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->GetWidth(), 64);
    EXPECT_TRUE(Near(Read(owned)->GetPixel(60, 16), kGreen));
    // After all the copies, blits and read-backs above, the caller's target is active again.
    EXPECT_EQ(Engine::RenderTexture::GetActive(), active);

    // A null source gives null instead of a texture, and GPUCopy simply returns.
    EXPECT_EQ(TextureHelper::CreateFrom(nullptr, 4, 4, false), nullptr);
    EXPECT_EQ(TextureHelper::RenderTextureToRT(nullptr, 4, 4, false), nullptr);
    EXPECT_EQ(TextureHelper::CreateFromRT(nullptr, 4, 4), nullptr);
    TextureHelper::GPUCopy(nullptr, copy, false);
    // The active target is global state; it is cleared so that it does not carry over into another
    // test.
    Engine::RenderTexture::SetActive(nullptr);
}

TEST_F(TextureExportTest, AMaterialAloneDrawsATexture) {
    // Red follows the horizontal texture coordinate and blue is constant, so the result needs no
    // source texture.
    Engine::Shader::Register(
        "Test/Gradient",
        Engine::ShaderDesc{"_MainTex", "vec4 Effect() { return vec4(vUV.x, 0.0, 1.0, 1.0); }"});
    Engine::Material* gradient = Engine::Material::Create("Test/Gradient");
    Engine::Texture2D* drawn = TextureHelper::RenderToTexture2D_UseSizeMip(gradient, 1, 1, 64, 16);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetWidth(), 64);
    // At 64 columns the pixel centre of column 1 gives about 1.5 / 64 * 255 = 6, and column 62
    // about 249, hence the limits 10 and 245.
    EXPECT_LT(drawn->GetPixel(1, 8).r, 10);
    EXPECT_GT(drawn->GetPixel(62, 8).r, 245);
    EXPECT_EQ(drawn->GetPixel(30, 8).b, 255);
    EXPECT_EQ(TextureHelper::RenderToTexture2D(nullptr, 4, 4), nullptr);
}

TEST_F(TextureExportTest, ReadBackStretchesAnotherSizeAndThePatternLandsOnItsPixels) {
    Engine::RenderTexture* target = Engine::RenderTexture::Create(40, 20);
    TextureHelper::SafeBlit(Halves(8, 8), target);
    Engine::Texture2D* small = Engine::Texture2D::Create(10, 10);
    // The 40 x 20 target is squeezed into 10 x 10, not cropped: column 8 samples near column 34 of
    // the target and is green, where a crop of the left 10 columns would be red throughout.
    TextureHelper::LoadFromRT(small, target, true);
    EXPECT_TRUE(Near(small->GetPixel(1, 5), kRed));
    EXPECT_TRUE(Near(small->GetPixel(8, 5), kGreen));

    // The base repaints the whole target and the pattern covers columns 30 to 39 and rows 0 to 9.
    // So (35, 5) is blue, while (35, 15) and (25, 5), just outside it, are red.
    TextureHelper::RenderPattern(target, Solid(4, 4, kRed), Solid(4, 4, kBlue), Engine::Rect{30, 0, 10, 10});
    Engine::Texture2D* stamped = Read(target);
    EXPECT_EQ(stamped->GetPixel(35, 5), kBlue);
    EXPECT_EQ(stamped->GetPixel(35, 15), kRed);
    EXPECT_EQ(stamped->GetPixel(25, 5), kRed);
}

// A camera under the controller and a 2 x 1 quad of a solid colour in front of it.
class PhotoCameraTest : public TextureExportTest {
protected:
    PhotoCameraTest() {
        Engine::SceneObject* holder = Engine::SceneObject::Create("photo");
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("camera");
        cameraObject->SetParent(holder);
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        // A recognisable size that CloseRTCamera must give back after a photo has changed it.
        camera->SetOrthographicSize(3.0f);
        camera->SetBackgroundColor(Engine::Color::Black());
        // The camera object is switched off before the controller is added; a photo must work from
        // that state and leave it so.
        cameraObject->SetActive(false);
        controller = holder->AddComponent<PaintSVG::PaintRTController>();

        Engine::Mesh* quad = Engine::Mesh::Create("quad");
        // Corners run clockwise from the lower left around the origin; the two triangles below
        // share the diagonal from corner 0 to corner 2.
        quad->SetVertices(
            std::vector<Engine::Vector3>{{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}});
        quad->SetUV(std::vector<Engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quad->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
        Engine::Material* tint = Engine::Material::Create("Engine/Tinted");
        tint->SetColor("_Color", Engine::Color::Blue());
        target = Engine::SceneObject::Create("target");
        target->AddComponent<Engine::MeshFilter>()->SetMesh(quad);
        target->AddComponent<Engine::MeshRenderer>()->SetMaterial(tint);
    }
    Engine::Camera* camera = nullptr;
    PaintSVG::PaintRTController* controller = nullptr;
    Engine::SceneObject* target = nullptr;
};

TEST_F(PhotoCameraTest, APhotoOfHalfAspectIsTwiceAsHighAndTheTargetFillsItsWidth) {
    Engine::Ref<Engine::RenderTexture> rendered;
    // The render target exists only while the photo is taken, so it is caught in the callback. The
    // reference turns empty once the target is destroyed, which is checked below.
    const std::uint64_t watch =
        camera->AddPreRenderCallback([&](Engine::Camera& c) { rendered = c.GetTargetTexture(); });
    // The aspect is width over height: 200 / 0.5 = 400 rows.
    const PaintSVG::OnSavePictureArgs photo = controller->TakePhotoSync(target, 200, 0.5f);
    // The callback refers to a local variable, so it is removed as soon as the photo is done.
    camera->RemoveRenderCallback(watch);
    ASSERT_NE(photo.PictureTexture2D, nullptr);
    EXPECT_EQ(photo.PictureTexture2D->GetWidth(), 200);
    EXPECT_EQ(photo.PictureTexture2D->GetHeight(), 400);
    EXPECT_FALSE(rendered) << "the 1024 x 2048 target is gone after the photo";
    // The 2 x 1 quad is wider than the photo: it spans its width, centred, a quarter of its height.
    EXPECT_TRUE(Near(photo.PictureTexture2D->GetPixel(5, 200), kBlue));
    EXPECT_TRUE(Near(photo.PictureTexture2D->GetPixel(195, 200), kBlue));
    // The quad is 200 x 100 in a photo 400 high and so fills rows 150 to 249: row 240 is blue, row
    // 270 shows the black background.
    EXPECT_TRUE(Near(photo.PictureTexture2D->GetPixel(100, 240), kBlue));
    EXPECT_TRUE(Near(photo.PictureTexture2D->GetPixel(100, 270), (Color32{0, 0, 0, 255})));
    EXPECT_FALSE(camera->GetSceneObject()->GetActiveSelf());

    // Size and view rectangle return to their old values with this call; the camera object was
    // already inactive before it.
    controller->CloseRTCamera();
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 3.0f);
    EXPECT_EQ(camera->GetRect().height, 1.0f);
}

TEST_F(PhotoCameraTest, TheTargetIsRenderedAtOnceAndReadBackAtTheEndOfTheFrame) {
    int size = 0;
    Engine::Vector2Int rendered{};
    camera->AddPreRenderCallback([&](Engine::Camera& c) {
        // Copies the numbers instead of keeping the target, which need not outlive the render.
        rendered = {c.GetTargetTexture()->GetWidth(), c.GetTargetTexture()->GetHeight()};
    });
    controller->TakePhoto(target, 128, 0.5f, [&](PaintSVG::OnSavePictureArgs photo) {
        size = photo.PictureTexture2D != nullptr ? photo.PictureTexture2D->GetHeight() : -1;
        // The callback receives the texture for good and has to destroy it.
        Engine::Object::DestroyImmediate(photo.PictureTexture2D);
    });
    // Before any Step() the render has already happened, at 1024 x 2048 although 128 columns were
    // asked for, but the callback has not run and size is still 0.
    EXPECT_EQ(rendered, (Engine::Vector2Int{1024, 2048}));
    EXPECT_EQ(size, 0);
    Step();
    // The photo arrives at the requested size: 128 / 0.5 = 256.
    EXPECT_EQ(size, 256);
}

}  // namespace
