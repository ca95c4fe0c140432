/*
 * Draws UI effects into real frames and judges them by the colours of chosen pixels. A test places
 * inactive objects under the root, adds a graphic and then its effect, activates them, and has the
 * fixture step frames and take a screenshot. Placing and probing use the same canvas units from
 * the screen centre, so an object's place is also the point that reads its middle. The dark
 * background colour stands for spots where nothing may be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICornerRadius_Rectangle.h"
#include "framework/ui/UIGray.h"
#include "framework/ui/UIScanLine.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Color32;
using Engine::Vector2;

constexpr Color32 kBack{30, 36, 64, 255};
constexpr Color32 kOrange{240, 150, 40, 255};
constexpr Color32 kGreen{60, 200, 110, 255};
constexpr int kTolerance = 6;

// Compares red, green and blue one by one and leaves alpha out; by default a red of 240 matches
// 234 to 246.
bool Near(Color32 a, Color32 b, int tolerance = kTolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The effects drawn headless on a 1080 x 1920 screen under the window manager's root, over a dark
// background, and read back; a canvas point (x, y) from the centre is the pixel (540 + x, 960 + y).
class EffectPixelsTest : public WindowTestSupport::ControlsFixture {
protected:
    // The background is made first under the root, so that the objects placed later draw over it.
    EffectPixelsTest() {
        DrawEveryFrame();
        root = Manager().Root()->GetSceneObject();
        MakeImage("background", root, {0, 0}, {1080, 1920}, kBack.ToColor());
    }

    // An inactive rect of the size at the place, to be given its graphic and effect.
    Engine::SceneObject* Place(const std::string& name, Vector2 at, Vector2 size,
                               Engine::SceneObject* parent = nullptr) {
        // Anchors and pivot are centred, so the place is the offset between the centres of the
        // rect and its parent.
        Engine::RectTransform* rect = MakeRect(name, parent != nullptr ? parent : root, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        // Stays inactive until the caller has added and set up the components, which then wake
        // with their settings in place.
        rect->GetSceneObject()->SetActive(false);
        return rect->GetSceneObject();
    }
    // A sprite of one colour with a border, for sliced and filled images.
    static Engine::Sprite* SolidSprite(Color32 color) {
        return Engine::Sprite::Create(Solid(64, 64, color), {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f,
                                      {16, 16, 16, 16});
    }
    // The graphic must already be on the object, because this activates it. The radius is a
    // fraction of the height: 0.3 of 200 gives 60.
    static UICornerRadius_Rectangle* Rounded(Engine::SceneObject* object, float radius) {
        auto* corners = object->AddComponent<UICornerRadius_Rectangle>();
        corners->SetCornerRadius(radius);
        object->SetActive(true);
        return corners;
    }
    // Two frames pass before the capture, so that new objects and changed settings are drawn. A
    // failed capture is recorded but does not end the test.
    Engine::Texture2D* Draw(const std::string& file) {
        Step(2);
        EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot(file));
        return Capture();
    }
    // The point (-270, 500) reads the pixel (270, 1460); the casts drop fractions.
    static Color32 At(Engine::Texture2D* shot, Vector2 canvasPoint) {
        return shot->GetPixel(540 + static_cast<int>(canvasPoint.x), 960 + static_cast<int>(canvasPoint.y));
    }

    Engine::SceneObject* root = nullptr;
};

// Corners of 60 (0.3 of the 200 high rects): 8 from both edges lies outside the arc, 30 inside.
TEST_F(EffectPixelsTest, RoundedCornersCutSlicedFilledAndRawImages) {
    Engine::SceneObject* sliced = Place("sliced", {-270, 500}, {300, 200});
    auto* slicedImage = sliced->AddComponent<Engine::Image>();
    slicedImage->SetSprite(SolidSprite(kOrange));
    slicedImage->SetType(Engine::ImageType::Sliced);
    Rounded(sliced, 0.3f);

    // A fill of 0.6 covers 180 of the 300 units and so ends 30 to the right of the centre; the
    // probes at 25 and 40 lie on either side of that end.
    Engine::SceneObject* filled = Place("filled", {270, 500}, {300, 200});
    auto* filledImage = filled->AddComponent<Engine::Image>();
    filledImage->SetSprite(SolidSprite(kOrange));
    filledImage->SetType(Engine::ImageType::Filled);
    filledImage->SetFillMethod(Engine::FillMethod::Horizontal);
    filledImage->SetFillAmount(0.6f);
    Rounded(filled, 0.3f);

    Engine::SceneObject* raw = Place("raw", {-270, 150}, {300, 200});
    raw->AddComponent<Engine::RawImage>()->SetTexture(Solid(32, 32, kGreen));
    Rounded(raw, 0.3f);

    Engine::SceneObject* masked = Place("masked", {270, 150}, {300, 200});
    masked->AddComponent<Engine::RawImage>()->SetTexture(Solid(32, 32, kGreen));
    auto* corners = Rounded(masked, 0.3f);
    corners->SetCornerPosEnable(true);
    corners->SetCornerPosTopRight(false);

    Engine::Texture2D* shot = Draw("effect-corners.png");
    // The filled image is left out, as its right part is not drawn and the probes at the right
    // corners would fail.
    for (Vector2 centre : {Vector2{-270, 500}, Vector2{-270, 150}, Vector2{270, 150}}) {
        Color32 fill = centre.y == 500 ? kOrange : kGreen;
        EXPECT_TRUE(Near(At(shot, centre), fill)) << centre.x << "," << centre.y;
        for (Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{1, 1}}) {
            // From the arc's centre, 60 in from both edges, the outer point is 52 away on each
            // axis, about 73.5 in all and beyond the radius of 60. The inner one is 30 away on
            // each axis, about 42.4, and within it.
            Vector2 outside{centre.x + corner.x * (150 - 8), centre.y + corner.y * (100 - 8)};
            Vector2 inside{centre.x + corner.x * (150 - 30), centre.y + corner.y * (100 - 30)};
            // The top right corner of the masked rect was switched off above, so even its outer
            // point must show the fill.
            bool square = centre.x == 270 && corner.x > 0 && corner.y > 0;
            EXPECT_TRUE(Near(At(shot, outside), square ? fill : kBack))
                << centre.x << "," << centre.y << " corner " << corner.x << "," << corner.y;
            EXPECT_TRUE(Near(At(shot, inside), fill)) << centre.x << "," << centre.y;
        }
        EXPECT_TRUE(Near(At(shot, {centre.x - 146, centre.y}), fill));  // the edge between the corners
    }
    // The fill keeps the rect's left corners; its end, inside the rect, is cut straight.
    EXPECT_TRUE(Near(At(shot, {270 - 142, 500 + 92}), kBack));
    EXPECT_TRUE(Near(At(shot, {270 - 120, 500 + 70}), kOrange));
    // This point is 8 below the top edge and 5 before the fill's end; it would be background if
    // the fill's own end were rounded.
    EXPECT_TRUE(Near(At(shot, {270 + 25, 500 + 92}), kOrange));
    EXPECT_TRUE(Near(At(shot, {270 + 40, 500}), kBack));
}

// A label drawn twice, plainly and with fully round ends: the ends lose ink, the middle keeps it.
TEST_F(EffectPixelsTest, RoundedCornersCutText) {
    // Best fit with wide bold letters brings ink to the ends of the rect, where the corners cut.
    // The label is returned inactive so that the corner component can be added before it wakes.
    auto makeLabel = [this](const char* name, float y) {
        Engine::SceneObject* object = Place(name, {0, y}, {600, 160});
        auto* label = object->AddComponent<Engine::Text>();
        label->SetText("<b>MMMMMMMMMMMMMMM</b>");
        label->SetFontSize(150);
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMaxSize(300);
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        label->SetColor({1, 1, 1, 1});
        return object;
    };
    makeLabel("plain", 300)->SetActive(true);
    Rounded(makeLabel("rounded", -300), 0.5f);
    Engine::Texture2D* shot = Draw("effect-corner-text.png");
    // Columns by the ends (inside 60 of the edges) and in the middle; the rounded label's ink there
    // is the plain one's less what the round ends cut off.
    int plainEnds = 0, roundedEnds = 0, extra = 0, middleDiffers = 0;
    // Both labels are read at the same offsets from their own centres, so the plain one is a pixel
    // by pixel reference. The end columns lie within the radius of 80 (half of 160), the middle
    // ones far from it.
    for (int x = -300; x < 300; ++x) {
        bool end = x < -240 || x >= 240;
        bool middle = x >= -60 && x < 60;
        for (int y = -80; y < 80; ++y) {
            bool plain = At(shot, {static_cast<float>(x), 300.0f + static_cast<float>(y)}).r > 128;
            bool rounded = At(shot, {static_cast<float>(x), -300.0f + static_cast<float>(y)}).r > 128;
            plainEnds += end && plain;
            roundedEnds += end && rounded;
            extra += rounded && !plain;
            middleDiffers += middle && plain != rounded;
        }
    }
    // There must be ink at the ends to lose, or the next comparison would say nothing. Rounding
    // may only remove ink, hence no extra pixels.
    EXPECT_GT(plainEnds, 300);
    EXPECT_LT(roundedEnds, plainEnds - 15);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(middleDiffers, 0);
}

TEST_F(EffectPixelsTest, GreyTurnsImagesRawImagesAndTextGrey) {
    constexpr Color32 kBrick{200, 60, 40, 255};
    Engine::SceneObject* sliced = Place("sliced", {-270, 400}, {300, 200});
    auto* image = sliced->AddComponent<Engine::Image>();
    image->SetSprite(SolidSprite(kBrick));
    image->SetType(Engine::ImageType::Sliced);
    sliced->AddComponent<UIGray>();
    sliced->SetActive(true);

    Engine::SceneObject* raw = Place("raw", {270, 400}, {300, 200});
    auto* rawImage = raw->AddComponent<Engine::RawImage>();
    rawImage->SetTexture(Solid(16, 16, kGreen));
    // The tint has to act before the greying: green 200 and blue 110 are halved first, which gives
    // a grey of 83. Tinting afterwards would leave a red cast.
    rawImage->SetColor({1, 0.5f, 0.5f, 1});
    raw->AddComponent<UIGray>();
    raw->SetActive(true);

    // The screen background has green and blue 28 apart and would break the tint limit below where
    // letter edges blend with it; black has no tint of its own.
    MakeImage("ink ground", root, {0, -200}, {800, 200}, Engine::Color::Black());
    Engine::SceneObject* text = Place("text", {0, -200}, {800, 200});
    auto* label = text->AddComponent<Engine::Text>();
    label->SetText("<b>Locked</b>");
    label->SetFontSize(120);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor({1, 0.1f, 0.1f, 1});
    text->AddComponent<UIGray>();
    text->SetActive(true);

    Engine::Texture2D* shot = Draw("effect-grey.png");
    // The tint scales green and blue only, and the added 0.5 makes the cast round: brick (200, 60,
    // 40) gives 99.58 and so 100.
    auto luma = [](Color32 c, float tint = 1.0f) {
        auto grey =
            static_cast<std::uint8_t>(0.299f * c.r + 0.587f * c.g * tint + 0.114f * c.b * tint + 0.5f);
        return Color32{grey, grey, grey, 255};
    };
    EXPECT_TRUE(Near(At(shot, {-270, 400}), luma(kBrick), 3));
    EXPECT_TRUE(Near(At(shot, {270, 400}), luma(kGreen, 0.5f), 3));
    int inked = 0;
    int worstTint = 0;
    // Samples every second pixel of the text's rect. The ink count is needed because a bare black
    // ground would pass the tint check too.
    for (int x = -400; x < 400; x += 2) {
        for (int y = -300; y < -100; y += 2) {
            Color32 c = At(shot, {static_cast<float>(x), static_cast<float>(y)});
            inked += c.r > 40 ? 1 : 0;
            worstTint = std::max({worstTint, std::abs(c.r - c.g), std::abs(c.g - c.b)});
        }
    }
    EXPECT_GT(inked, 500);
    EXPECT_LE(worstTint, 3);
}

// A band of 0.15 of the width crosses a grey raw image from left to right as the amount runs.
TEST_F(EffectPixelsTest, TheScanLineBandCrossesTheImage) {
    constexpr Color32 kGrey{100, 100, 100, 255};
    Engine::SceneObject* raw = Place("raw", {0, 0}, {600, 300});
    raw->AddComponent<Engine::RawImage>()->SetTexture(Solid(16, 16, kGrey));
    auto* scan = raw->AddComponent<UIScanLine>();
    scan->scanlineLightTex = Engine::Resources::Load<Engine::Texture2D>("UI/Arts/Textures/scanline_light");
    ASSERT_TRUE(scan->scanlineLightTex);
    // On this width of 600 the band is 90 wide. Half way it reaches 45 to either side of the
    // centre, so the probes at 150 keep the plain grey.
    scan->ratio = 0.15f;
    scan->scale = 0.5f;
    scan->dir = {1, 0};
    scan->color = {1, 0.95f, 0.8f, 1};
    raw->SetActive(true);
    // At 0 the band has not entered yet: even the probe 10 inside the left edge shows the image's
    // own grey.
    scan->SetAmount(0.0f);
    Engine::Texture2D* before = Draw("effect-scanline-start.png");
    for (float x : {-290.0f, -150.0f, 0.0f, 150.0f, 290.0f}) {
        EXPECT_TRUE(Near(At(before, {x, 0}), kGrey, 3)) << x;
    }
    scan->SetAmount(0.5f);
    Engine::Texture2D* middle = Draw("effect-scanline.png");
    Color32 centre = At(middle, {0, 0});
    EXPECT_GT(centre.r, kGrey.r + 80);
    EXPECT_GT(centre.r, centre.b);                       // the band's warm colour
    EXPECT_TRUE(Near(At(middle, {0, 140}), centre, 3));  // the same all the way up
    for (float x : {-290.0f, -150.0f, 150.0f, 290.0f}) {
        EXPECT_TRUE(Near(At(middle, {x, 0}), kGrey, 3)) << x;
    }
    EXPECT_TRUE(Near(At(middle, {0, 200}), kBack));  // nothing outside the image
}

// A picture cell cut by an image mask of the rounded sprite: the mask clips to the sprite's alpha.
TEST_F(EffectPixelsTest, ARoundedImageMaskClipsItsPicture) {
    Engine::SpriteAtlas* atlas = Engine::Resources::Load<Engine::SpriteAtlas>("UI/Arts/Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    Engine::SceneObject* cell = Place("cell", {0, 0}, {400, 400});
    auto* maskImage = cell->AddComponent<Engine::Image>();
    maskImage->SetSprite(atlas->GetSprite("mask_rounded"));
    maskImage->SetType(Engine::ImageType::Sliced);
    // The mask's own sprite is not painted, so orange in the shot can come only from the picture.
    cell->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    cell->SetActive(true);
    // As a child of the same size, the picture would cover the corners too if the mask did not cut
    // it.
    Engine::SceneObject* picture = Place("picture", {0, 0}, {400, 400}, cell);
    picture->AddComponent<Engine::RawImage>()->SetTexture(Solid(8, 8, kOrange));
    picture->SetActive(true);

    Engine::Texture2D* shot = Draw("effect-rounded-mask.png");
    EXPECT_TRUE(Near(At(shot, {0, 0}), kOrange));
    EXPECT_TRUE(Near(At(shot, {-196, 0}), kOrange));
    for (Vector2 corner : {Vector2{-196, -196}, Vector2{-196, 196}, Vector2{196, -196}, Vector2{196, 196}}) {
        EXPECT_TRUE(Near(At(shot, corner), kBack)) << corner.x << "," << corner.y;
    }
}

}  // namespace
