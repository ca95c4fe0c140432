#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/QuadMeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// Pictures read back from a 1080 x 1920 screen; pixel (x, y) counts from the bottom-left.
class CanvasDrawTest : public UIFixture {};

TEST_F(CanvasDrawTest, NestedCanvasesDrawInSortingOrder) {
    Canvas* back = MakeCanvas("Back");
    MakeImage("red", back->GetSceneObject(), {0, 0}, {600, 600}, Color::Red());
    Canvas* nested = MakeCanvas("Nested", 0, back->GetSceneObject());
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    MakeImage("green", nested->GetSceneObject(), {0, 0}, {100, 100}, Color::Green());
    Canvas* inline_ = MakeCanvas("Inline", 0, back->GetSceneObject());
    MakeImage("black", inline_->GetSceneObject(), {250, 0}, {50, 50}, Color::Black());
    Canvas* front = MakeCanvas("Front");
    front->SetSortingOrder(5);
    MakeImage("blue", front->GetSceneObject(), {0, 0}, {300, 300}, Color::Blue());

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540, 960), kGreen);  // order 10 over order 5
    EXPECT_EQ(shot->GetPixel(540 + 100, 960), kBlue);
    EXPECT_EQ(shot->GetPixel(540 + 200, 960), kRed);
    // A nested canvas that does not override the sorting draws with its parent, in tree order.
    EXPECT_EQ(shot->GetPixel(540 + 250, 960), kBlack);
    EXPECT_EQ(shot->GetPixel(10, 10), kBlack);  // the screen's clear colour

    nested->SetSortingOrder(1);
    shot = Capture();
    EXPECT_EQ(shot->GetPixel(540, 960), kBlue);
}

TEST_F(CanvasDrawTest, RenderersInsideACanvasDrawByTheirSortingOrder) {
    Canvas* back = MakeCanvas("Back");
    MakeImage("red", back->GetSceneObject(), {0, 0}, {400, 400}, Color::Red());
    // A renderer on the UI layer (a particle system or skeleton would be the same) at order 5.
    RectTransform* holder = MakeRect("effect", back->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* renderer = holder->GetSceneObject()->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(Solid(20, 20, kGreen), {0, 0, 20, 20}, {0.5f, 0.5f}, 1.0f));
    renderer->SetSortingOrder(5);
    holder->SetLocalScale({10, 10, 1});  // 200 x 200 pixels
    Canvas* front = MakeCanvas("Front");
    front->SetSortingOrder(10);
    MakeImage("blue", front->GetSceneObject(), {0, 0}, {100, 100}, Color::Blue());

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540, 960), kBlue);
    EXPECT_EQ(shot->GetPixel(540 + 80, 960), kGreen);
    EXPECT_EQ(shot->GetPixel(540 + 150, 960), kRed);
    renderer->SetSortingOrder(-1);
    shot = Capture();
    EXPECT_EQ(shot->GetPixel(540 + 80, 960), kRed);
}

TEST_F(CanvasDrawTest, MasksClipAndGroupsFade) {
    Canvas* canvas = MakeCanvas();
    Image* frame = MakeImage("frame", canvas->GetSceneObject(), {0, 0}, {200, 200}, Color::Blue());
    frame->GetSceneObject()->AddComponent<RectMask2D>();
    MakeImage("inside", frame->GetSceneObject(), {150, 0}, {400, 100}, Color::Red());
    Image* masked = MakeImage("masked", canvas->GetSceneObject(), {0, 400}, {100, 100}, Color::Green());
    masked->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("under mask", masked->GetSceneObject(), {0, 0}, {300, 40}, Color::Red());
    Image* faded = MakeImage("faded", canvas->GetSceneObject(), {0, -400}, {100, 100}, Color::White());
    faded->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540 + 90, 960), kRed);
    EXPECT_EQ(shot->GetPixel(540 + 110, 960), kBlack);  // clipped at the mask's edge
    EXPECT_EQ(shot->GetPixel(540 - 70, 960), kBlue);
    EXPECT_EQ(shot->GetPixel(540, 960 + 400), kRed);
    EXPECT_EQ(shot->GetPixel(540 + 60, 960 + 400), kBlack);
    EXPECT_EQ(shot->GetPixel(540, 960 + 430), kBlack);  // the mask's own graphic is hidden
    Color32 half = shot->GetPixel(540, 960 - 400);
    EXPECT_NEAR(half.r, 128, 2);
}

// A surface wider than the widest shape the run takes (4 : 5 here) shows the screen in its middle:
// the canvas fits the screen, masks cut in the screen's place, the bars stay black whatever a
// camera clears with, and a read of the screen reads the screen, not the bar beside it.
TEST_F(CanvasDrawTest, AWideSurfaceShowsTheScreenBetweenBlackBars) {
    GetPlatform().SetWidestAspect(0.8f);
    SetScreen(1600, 1000);
    ASSERT_EQ(GetPlatform().GetScreenSize(), (Vector2Int{800, 1000}));
    ASSERT_EQ(GetPlatform().GetScreenArea().left, 400);
    auto* camera = SceneObject::Create("clear")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::White());
    camera->SetCullingMask(0);
    Canvas* canvas = MakeCanvas("Canvas", 1.0f);
    // 1920 canvas units are the 1000 pixels of the screen's height.
    Image* frame = MakeImage("frame", canvas->GetSceneObject(), {0, 0}, {384, 384}, Color::Blue());
    frame->GetSceneObject()->AddComponent<RectMask2D>();
    MakeImage("inside", frame->GetSceneObject(), {288, 0}, {384, 96}, Color::Red());

    Texture2D* shot = Capture();
    ASSERT_EQ(shot->GetWidth(), 1600);
    ASSERT_EQ(shot->GetHeight(), 1000);
    for (int x : {0, 200, 399, 1200, 1400, 1599}) {
        EXPECT_EQ(shot->GetPixel(x, 500), kBlack) << "bar at " << x;
    }
    EXPECT_EQ(shot->GetPixel(400, 500), (Color32{255, 255, 255, 255})) << "the screen's left edge";
    EXPECT_EQ(shot->GetPixel(1199, 10), (Color32{255, 255, 255, 255})) << "the screen's right edge";
    EXPECT_EQ(shot->GetPixel(800, 500), kBlue);
    EXPECT_EQ(shot->GetPixel(895, 500), kRed);
    EXPECT_EQ(shot->GetPixel(905, 500), (Color32{255, 255, 255, 255})) << "cut at the mask's edge";

    Texture2D* read = Texture2D::Create(4, 4);
    ASSERT_TRUE(read->ReadPixels(Rect{0, 498, 4, 4}, 0, 0));
    EXPECT_EQ(read->GetPixel(0, 0), (Color32{255, 255, 255, 255})) << "the screen's own left edge";
}

TEST_F(CanvasDrawTest, SlicedFilledAndRawImages) {
    Canvas* canvas = MakeCanvas();
    // A 30 x 30 sprite: a red 10-pixel border around a green middle.
    Texture2D* texture = Solid(30, 30, kRed);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            texture->SetPixel(x, y, kGreen);
        }
    }
    texture->Apply();
    texture->SetFilterMode(FilterMode::Point);
    Sprite* sprite = Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10});
    Image* sliced = MakeImage("sliced", canvas->GetSceneObject(), {0, 500}, {300, 100}, Color::White());
    sliced->SetSprite(sprite);
    sliced->SetType(ImageType::Sliced);

    Image* filled = MakeImage("filled", canvas->GetSceneObject(), {0, 0}, {200, 100}, Color::Blue());
    filled->SetType(ImageType::Filled);
    filled->SetFillMethod(FillMethod::Horizontal);
    filled->SetFillAmount(0.25f);

    Image* radial = MakeImage("radial", canvas->GetSceneObject(), {0, -300}, {200, 200}, Color::Green());
    radial->SetType(ImageType::Filled);
    radial->SetFillMethod(FillMethod::Radial360);
    radial->SetFillOrigin(2);  // from the top, clockwise
    radial->SetFillAmount(0.25f);

    RawImage* raw = MakeRect("raw", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, -600}, {100, 100})
                        ->GetSceneObject()
                        ->AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetUVRect({0, 0, 1.0f / 3.0f, 1.0f / 3.0f});  // the red corner only

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540 - 145, 960 + 500), kRed);  // the left border keeps 10 units
    EXPECT_EQ(shot->GetPixel(540 - 135, 960 + 500), kGreen);
    EXPECT_EQ(shot->GetPixel(540 + 130, 960 + 500), kGreen);
    EXPECT_EQ(shot->GetPixel(540 + 140, 960 + 545), kRed);
    EXPECT_EQ(shot->GetPixel(540 - 60, 960), kBlue);  // a quarter from the left
    EXPECT_EQ(shot->GetPixel(540 - 40, 960), kBlack);
    EXPECT_EQ(shot->GetPixel(540 + 50, 960 - 250), kGreen);  // top-right quarter of the circle sweep
    EXPECT_EQ(shot->GetPixel(540 - 50, 960 - 250), kBlack);
    EXPECT_EQ(shot->GetPixel(540 + 50, 960 - 350), kBlack);
    EXPECT_EQ(shot->GetPixel(540, 960 - 600), kRed);
}

TEST_F(CanvasDrawTest, CustomQuadsAndCameraCanvas) {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(Color::Black());
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    UISystem::Get().Prepare();
    auto* mesh = MakeRect("tiles", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                          {10, 10})
                     ->GetSceneObject()
                     ->AddComponent<QuadMeshGraphic>();
    MeshQuad red;
    red.corners = {Vector3{-100, -100, 0}, Vector3{-100, 0, 0}, Vector3{0, 0, 0}, Vector3{0, -100, 0}};
    red.colors.fill(kRed);
    MeshQuad mixed;
    mixed.corners = {Vector3{100, 100, 0}, Vector3{100, 200, 0}, Vector3{200, 200, 0}, Vector3{200, 100, 0}};
    mixed.colors = {kBlue, kBlue, kGreen, kGreen};
    mesh->SetQuads({red, mixed});

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540 - 50, 960 - 50), kRed);
    EXPECT_EQ(shot->GetPixel(540 + 50, 960 - 50), kBlack);
    Color32 left = shot->GetPixel(540 + 105, 960 + 150);
    Color32 right = shot->GetPixel(540 + 195, 960 + 150);
    // Corner colours blend across the quad.
    EXPECT_GT(left.b, left.g);
    EXPECT_GT(right.g, right.b);
}

// A disc: opaque inside the circle of the texture's size, transparent outside.
Sprite* DiscSprite(int side) {
    Texture2D* texture = Texture2D::Create(side, side);
    float radius = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float dx = x + 0.5f - radius;
            float dy = y + 0.5f - radius;
            bool inside = dx * dx + dy * dy <= radius * radius;
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    texture->Apply();
    return Sprite::Create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)}, {0.5f, 0.5f},
                          100.0f);
}

TEST_F(CanvasDrawTest, ImageMasksClipToTheirSpritesAlphaAndNest) {
    Canvas* canvas = MakeCanvas();
    // A disc mask of 400 with a red child over all of it; inside, a second disc mask of 200
    // (shifted right by 150) with a green child.
    Image* outer = MakeImage("outer", canvas->GetSceneObject(), {0, 0}, {400, 400}, Color::White());
    outer->SetSprite(DiscSprite(64));
    outer->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("red", outer->GetSceneObject(), {0, 0}, {600, 600}, Color::Red());
    Image* inner = MakeImage("inner", outer->GetSceneObject(), {150, 0}, {200, 200}, Color::White());
    inner->SetSprite(DiscSprite(64));
    inner->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("green", inner->GetSceneObject(), {0, 0}, {600, 600}, Color::Green());
    // Drawn after the masks, over their place: nothing clips it.
    MakeImage("blue", canvas->GetSceneObject(), {0, -180}, {60, 60}, Color::Blue());

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(540 - 100, 960), kRed);
    EXPECT_EQ(shot->GetPixel(540 - 180, 960 + 180), kBlack);  // inside the rect, outside the disc
    EXPECT_EQ(shot->GetPixel(540 + 150, 960), kGreen);
    EXPECT_EQ(shot->GetPixel(540 + 70, 960 + 80), kRed);  // the inner rect's corner: outer only
    EXPECT_EQ(shot->GetPixel(540 + 230, 960), kBlack);    // the inner disc sticks out of the outer
    EXPECT_EQ(shot->GetPixel(540, 960 - 200), kBlue);     // below the outer disc's edge
    EXPECT_EQ(shot->GetPixel(540, 960 - 160), kBlue);
}

// Consecutive graphics of one texture and effect are one GPU draw, and plain ones without a
// texture join any of them; another texture starts a new draw. The tree order stays as it is.
TEST_F(CanvasDrawTest, GraphicsShareDrawsInTreeOrder) {
    Canvas* canvas = MakeCanvas();
    for (int i = 0; i < 50; ++i) {
        MakeImage("cell", canvas->GetSceneObject(), {static_cast<float>(i * 10 - 250), 0}, {8, 8},
                  Color::Red());
    }
    Text* label = MakeRect("label", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0, 300}, {800, 100})
                      ->GetSceneObject()
                      ->AddComponent<Text>();
    label->SetFontSize(40);
    label->SetText("Twenty-five tiles fit together");
    MakeImage("over the text", canvas->GetSceneObject(), {0, 300}, {40, 40}, Color::Blue());
    Image* picture = MakeImage("picture", canvas->GetSceneObject(), {0, -300}, {100, 100}, Color::White());
    picture->SetSprite(Sprite::Create(Solid(10, 10, kGreen), {0, 0, 10, 10}, {0.5f, 0.5f}, 100.0f));
    MakeImage("over the picture", canvas->GetSceneObject(), {0, -300}, {20, 20}, Color::Red());

    IRenderBackend& backend = *RenderPipeline::Get().GetBackend();
    std::uint64_t before = backend.GetDrawCallCount();
    Texture2D* shot = Capture();
    EXPECT_EQ(backend.GetDrawCallCount() - before, 2u);  // up to the picture, and from it on
    EXPECT_EQ(shot->GetPixel(540, 960 + 300), kBlue);
    EXPECT_EQ(shot->GetPixel(540 - 250, 960), kRed);
    EXPECT_EQ(shot->GetPixel(540, 960 - 300), kRed);
    EXPECT_EQ(shot->GetPixel(540 + 30, 960 - 300), kGreen);
}

// An effect that asks for rect coordinates sees the place in the graphic's rect, whatever slices
// the mesh has.
TEST_F(CanvasDrawTest, RectCoordinatesSpanTheWholeGraphic) {
    ShaderDesc place;
    place.fragment = "vec4 Effect() { return vec4(vUV2.x, vUV2.y, 0.0, 1.0); }";
    place.rectCoordinates = true;
    Material* material = Material::Create(Shader::Register("Test/RectPlace", place));
    Canvas* canvas = MakeCanvas();
    Image* sliced = MakeImage("sliced", canvas->GetSceneObject(), {0, 0}, {400, 200}, Color::White());
    sliced->SetSprite(
        Sprite::Create(Solid(32, 32, kRed), {0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8}));
    sliced->SetType(ImageType::Sliced);
    sliced->SetMaterial(material);
    Texture2D* shot = Capture();
    struct Case {
        int x, y;
        int red, green;
    };
    for (Case c : {Case{540 - 198, 960 - 98, 1, 3}, Case{540 + 198, 960 + 98, 254, 252},
                   Case{540, 960, 128, 128}, Case{540 + 100, 960 - 50, 191, 64}}) {
        Color32 pixel = shot->GetPixel(c.x, c.y);
        EXPECT_NEAR(pixel.r, c.red, 3) << c.x << "," << c.y;
        EXPECT_NEAR(pixel.g, c.green, 3) << c.x << "," << c.y;
    }
}

}  // namespace
