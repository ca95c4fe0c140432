/*
 * Draws into render textures and the screen, then checks single pixels of what is read back. A
 * test sets up a target, fills it through a camera or Graphics::Blit, and passes it to ReadBack,
 * which makes it the active render texture just long enough to copy it. The active texture is
 * static state, so whoever sets it puts it back. Other tests follow lifetimes by stepping frames:
 * the GPU side of a destroyed texture, and temporaries that are reused or dropped after standing
 * idle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Ref.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/sdl/GlRenderBackend.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

class RenderTextureTest : public RenderFixture {
protected:
    // Copies the whole of source into a new texture of the same size. ReadPixels reads from the
    // active render texture, so source is made active first and the previous one is put back
    // afterwards.
    Texture2D* ReadBack(RenderTexture* source) {
        RenderTexture* previous = RenderTexture::GetActive();
        RenderTexture::SetActive(source);
        Texture2D* copy = Texture2D::Create(source->GetWidth(), source->GetHeight());
        // An EXPECT, since the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer. A failed read marks the test failed, and the copy is
        // still returned.
        EXPECT_TRUE(copy->ReadPixels(
            {0, 0, static_cast<float>(source->GetWidth()), static_cast<float>(source->GetHeight())}, 0, 0));
        RenderTexture::SetActive(previous);
        return copy;
    }
};

// A headless run draws only when asked: the GPU side of a destroyed texture still goes with the
// next frame.
TEST_F(RenderTextureTest, ADestroyedTexturesGpuSideGoesWithoutADrawnFrame) {
    // The number of held textures is asked of this backend class, so the test stops here if the
    // pipeline uses another.
    auto* backend = dynamic_cast<GlRenderBackend*>(RenderPipeline::Get().GetBackend());
    ASSERT_NE(backend, nullptr);
    // The checks are relative to this count, so textures the backend already holds do not matter.
    const std::size_t before = backend->HeldTextureCount();
    Texture2D* texture = Solid(64, 64, kRed);
    // Uploaded by hand, because no frame is drawn here that would bring the texture to the GPU.
    ASSERT_TRUE(backend->UploadTexture(*texture));
    ASSERT_EQ(backend->HeldTextureCount(), before + 1);
    Object::DestroyImmediate(texture);
    Step();
    EXPECT_EQ(backend->HeldTextureCount(), before);
}

TEST_F(RenderTextureTest, CameraRendersIntoItsTargetOnDemand) {
    RenderTexture* target = RenderTexture::Create(100, 50, 16, "JigsawRT");
    Camera* camera = MakeCamera(2.5f);  // 10 pixels per unit on a 50-pixel-high target
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color::Green());
    // A disabled camera still renders when Render is called directly, which is what this test is
    // about.
    camera->SetEnabled(false);
    // The view's middle is pixel row 25, so 1.5 units up is row 40 and the sprite covers rows 35
    // to 44. Being off centre it also shows orientation: in an upside-down image it would be
    // around row 10, and (50, 40) would be green.
    MakeSprite(Solid(20, 20, kRed), {0, 1.5f, 0});  // 1 x 1 unit, high up

    camera->Render();
    Texture2D* pixels = ReadBack(target);
    EXPECT_EQ(pixels->GetPixel(0, 0), kGreen);
    EXPECT_EQ(pixels->GetPixel(50, 40), kRed);
    EXPECT_EQ(pixels->GetPixel(50, 25), kGreen);
    EXPECT_TRUE(target->IsCreated());
}

// A render texture first met as a sprite's texture is made on the spot; the draws around it
// still reach the screen.
TEST_F(RenderTextureTest, ARenderTextureMadeWhileDrawingLeavesTheScreenTheTarget) {
    // The sorting orders 0, 1 and 2 put the quad with the new render texture between the red and
    // the blue sprite. If making it left another target bound, the blue sprite, drawn last, would
    // be missing from the screen.
    MakeCamera();
    RenderTexture* unseen = RenderTexture::Create(20, 20, 0, "unseen");
    MakeSprite(Solid(20, 20, kRed), {-2, 0, 0}, "Default", 0);
    Mesh* quad = Mesh::Create("quad");
    std::vector<Vector3> vertices{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles that share the diagonal from corner 0 to corner 2 make up the square.
    std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    quad->SetVertices(vertices);
    quad->SetUV(uv);
    quad->SetTriangles(triangles);
    Material* material = Material::Create("Engine/Tinted");
    material->SetTexture("_MainTex", unseen);
    SceneObject* object = SceneObject::Create("from the target");
    object->AddComponent<MeshFilter>()->SetMesh(quad);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMaterial(material);
    renderer->SetSortingOrder(1);
    MakeSprite(Solid(20, 20, kBlue), {2, 0, 0}, "Default", 2);

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(60, 100), kRed);
    EXPECT_EQ(shot->GetPixel(140, 100), kBlue);
    EXPECT_TRUE(unseen->IsCreated());
}

TEST_F(RenderTextureTest, BlitStretchesAndReadBackKeepsOrientation) {
    Texture2D* source = Texture2D::Create(2, 2);
    // Rows go from the bottom up: red and green are the lower row, blue and white the upper.
    // Stretched to 8 x 8, each pixel becomes a 4 x 4 block, so (6, 1) lies in the green one.
    source->SetPixels32(std::vector<Color32>{kRed, kGreen, kBlue, kWhite});
    // Point filtering keeps each block one pure colour; blending between neighbours would upset
    // the exact comparisons.
    source->SetFilterMode(FilterMode::Point);
    source->Apply();
    RenderTexture* target = RenderTexture::Create(8, 8);
    ASSERT_TRUE(Graphics::Blit(source, target));
    Texture2D* pixels = ReadBack(target);
    EXPECT_EQ(pixels->GetPixel(1, 1), kRed);
    EXPECT_EQ(pixels->GetPixel(6, 1), kGreen);
    EXPECT_EQ(pixels->GetPixel(1, 6), kBlue);
    EXPECT_EQ(pixels->GetPixel(6, 6), kWhite);

    ASSERT_TRUE(Graphics::Blit(source, target, Material::Create("Engine/Gray")));
    EXPECT_EQ(ReadBack(target)->GetPixel(1, 1), (Color32{76, 76, 76, 255}));
}

// A camera's rect is the part of its target it draws into; its view and aspect are of that part.
TEST_F(RenderTextureTest, ACameraDrawsIntoItsRectWithTheRectsAspect) {
    RenderTexture* target = RenderTexture::Create(100, 50);
    Camera* camera = MakeCamera(2.5f);
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color::Green());
    camera->SetEnabled(false);
    // The right half of the 100 x 50 target is 50 x 50 pixels, hence the aspect of 1 where the
    // whole target would give 2.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f);
    MakeSprite(Solid(20, 20, kRed), {0, 0, 0});  // 1 x 1 unit at the view's centre

    camera->Render();
    Texture2D* pixels = ReadBack(target);
    // The rect's centre is 50 + 25 = 75, and the sprite covers columns 70 to 79. Column 50 is the
    // rect's left edge, where the sprite would be if the rect were ignored.
    EXPECT_EQ(pixels->GetPixel(75, 25), kRed);
    EXPECT_EQ(pixels->GetPixel(50, 25), kGreen);
    EXPECT_EQ(pixels->GetPixel(62, 25), kGreen);
    // Screen points count from the target's corner, not the rect's, so the rect's offset of 50 is
    // part of x.
    const Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(screen.x, 75.0f);
    EXPECT_FLOAT_EQ(screen.y, 25.0f);
}

TEST_F(RenderTextureTest, AMaterialBlitsWithoutASourceAndAMeshRendererKnowsItsBounds) {
    RenderTexture* target = RenderTexture::Create(8, 8);
    Material* tint = Material::Create("Engine/Tinted");
    tint->SetColor("_Color", Color::Blue());
    // With no source the material alone supplies the colour. Without a material as well there is
    // nothing to draw, and the call below returns false.
    ASSERT_TRUE(Graphics::Blit(nullptr, target, tint));
    EXPECT_EQ(ReadBack(target)->GetPixel(4, 4), kBlue);
    EXPECT_FALSE(Graphics::Blit(nullptr, target));

    Mesh* quad = Mesh::Create("quad");
    // Positions alone are enough for the bounds: the mesh gets no triangles and the renderer no
    // material. The 1 x 1 x 0 square scaled by (4, 2, 1) and moved to (3, 1, 0) gives the expected
    // box.
    quad->SetVertices(
        std::vector<Vector3>{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    SceneObject* object = SceneObject::Create("wide");
    object->AddComponent<MeshFilter>()->SetMesh(quad);
    object->GetTransform()->SetPosition({3, 1, 0});
    object->GetTransform()->SetLocalScale({4, 2, 1});
    const Bounds bounds = object->AddComponent<MeshRenderer>()->GetBounds();
    EXPECT_EQ(bounds.center, (Vector3{3, 1, 0}));
    EXPECT_EQ(bounds.GetSize(), (Vector3{4, 2, 0}));
}

TEST_F(RenderTextureTest, ReadPixelsPlacesARectangleAndRefusesOutside) {
    RenderTexture* target = RenderTexture::Create(8, 8);
    // Stretching a single pixel over the target fills it with blue.
    Graphics::Blit(Solid(1, 1, kBlue), target);
    RenderTexture::SetActive(target);
    Texture2D* copy = Solid(4, 4, kRed);
    // Reads the last 2 x 2 pixels that fit, 6 and 7 each way, and puts them at columns 1 to 2 and
    // rows 2 to 3 of the copy. The rest of the copy stays red.
    EXPECT_TRUE(copy->ReadPixels({6, 6, 2, 2}, 1, 2));
    EXPECT_EQ(copy->GetPixel(1, 2), kBlue);
    EXPECT_EQ(copy->GetPixel(2, 3), kBlue);
    EXPECT_EQ(copy->GetPixel(0, 0), kRed);
    // From 7 a width of 2 reaches 9, past the target's 8, so the read is refused.
    EXPECT_FALSE(copy->ReadPixels({7, 7, 2, 2}, 0, 0));
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTextureTest, TemporariesAreReusedBySize) {
    RenderTexture* first = RenderTexture::GetTemporary(64, 64, 16);
    RenderTexture* second = RenderTexture::GetTemporary(64, 64, 16);
    EXPECT_NE(first, second);
    RenderTexture::ReleaseTemporary(first);
    // A request of another size must not take the free 64 x 64 texture, which the next request
    // then gets.
    EXPECT_EQ(RenderTexture::GetTemporary(32, 64, 16) == first, false);
    EXPECT_EQ(RenderTexture::GetTemporary(64, 64, 16), first);
}

// A released temporary stays for reuse a while, then goes with its GPU side.
TEST_F(RenderTextureTest, ATemporaryLeftFreeForLongIsDestroyed) {
    RenderPipeline::Get();  // its frame hook looks after the temporaries
    // The Refs compare equal to null once their texture is destroyed, so they can be asked after
    // it is gone, as a raw pointer could not.
    Ref<RenderTexture> kept(RenderTexture::GetTemporary(48, 48, 0));
    Ref<RenderTexture> held(RenderTexture::GetTemporary(48, 48, 0));
    RenderTexture::ReleaseTemporary(kept.Get());
    Step(RenderTexturePool::kIdleFrames - 2);
    EXPECT_NE(kept, nullptr) << "still free for reuse";
    // Taking the texture out again and releasing it starts its idle time afresh, so the wait below
    // is a full one. The two frames less and the two more keep both checks clear of the exact
    // limit.
    EXPECT_EQ(RenderTexture::GetTemporary(48, 48, 0), kept.Get());
    RenderTexture::ReleaseTemporary(kept.Get());
    Step(RenderTexturePool::kIdleFrames + 2);
    EXPECT_EQ(kept, nullptr);
    EXPECT_NE(held, nullptr) << "one in use stays";
    // The held texture was not released, so a request of the same size gets a different one.
    EXPECT_NE(RenderTexture::GetTemporary(48, 48, 0), held.Get());
}

TEST_F(RenderTextureTest, ScreenshotIsAPngOfTheScreen) {
    MakeCamera();
    MakeSprite(Solid(20, 20, kRed), {0, 0, 0});
    std::string path = Folder() / "shot.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Texture2D* shot = Texture2D::Decode(bytes);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), kScreen);
    EXPECT_EQ(shot->GetPixel(100, 100), kRed);
    EXPECT_EQ(shot->GetPixel(10, 10), kBlack);
    // The path goes through the PNG just written as if it were a folder, so the file cannot be
    // created and the call must return false.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(path + "/under-a-file.png"));
}

}  // namespace
