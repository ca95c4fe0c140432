/*
 * Builds a whole screen from the UI components and renders it three times: at 1080 x 1920, at the
 * same size with the list scrolled, and at 1536 x 1920. BuildScreen creates the object tree and
 * keeps the ScrollRect in m_Scroll; Shoot then runs frames and saves the picture, so a change must
 * come before the Shoot that shows it. Little is asserted: that the files get written, one header
 * pixel and the tablet canvas width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// A demo screen: a header, a scrolling list of cards (picture, wrapped text, a sliced button) and
// a toggle, drawn headless at a phone and a tablet size. The pictures land next to the test.
class DemoScreenTest : public UIFixture {
protected:
    // A rounded panel for nine-slicing: 64 x 64 pixels, corners of radius 24, a 24-pixel border.
    static Sprite* RoundedPanel(Color32 fill) {
        Texture2D* texture = Texture2D::Create(64, 64, "panel");
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // dx and dy measure how far the pixel's centre lies outside the inner square from
                // 24 to 40, and are 0 within it, so one distance formula serves the corners, the
                // edges and the middle.
                float dx = std::max(
                    {0.0f, 24.0f - static_cast<float>(x) - 0.5f, static_cast<float>(x) + 0.5f - 40.0f});
                float dy = std::max(
                    {0.0f, 24.0f - static_cast<float>(y) - 0.5f, static_cast<float>(y) + 0.5f - 40.0f});
                // Coverage falls from 1 to 0 over one pixel around radius 24, which smooths the
                // corner. Pixel (6, 7) has dx 17.5 and dy 16.5, a distance of about 24.05, and so
                // a coverage of about 0.45; pixel (0, 0) is about 33.2 away and ends fully
                // transparent.
                float coverage = std::clamp(24.0f - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                Color32 c = fill;
                c.a = static_cast<std::uint8_t>(static_cast<float>(fill.a) * coverage);
                texture->SetPixel(x, y, c);
            }
        }
        texture->Apply();
        // The 24-pixel border equals the corner radius, so the curved parts stay inside the corner
        // slices and only the straight edges and the middle stretch.
        return Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f, {24, 24, 24, 24});
    }

    // A picture: a diagonal gradient between two colours.
    static Sprite* Picture(Color from, Color to) {
        Texture2D* texture = Texture2D::Create(128, 96, "picture");
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 128; ++x) {
                float t = (static_cast<float>(x) / 128.0f + static_cast<float>(y) / 96.0f) * 0.5f;
                texture->SetPixel(x, y, Color32::FromColor(Color::Lerp(from, to, t)));
            }
        }
        texture->Apply();
        return Sprite::Create(texture, {0, 0, 128, 96});
    }

    // Anchors from {0, 0} to {1, 1} with a zero size make the text fill its parent, so the
    // alignment alone decides where it appears.
    static Text* Label(SceneObject* parent, const std::string& content, int size, TextAnchor alignment,
                       Color color = Color::White()) {
        RectTransform* rect = MakeRect("label", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* text = rect->GetSceneObject()->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(size);
        text->SetAlignment(alignment);
        text->SetColor(color);
        return text;
    }

    void BuildScreen() {
        Canvas* canvas = MakeCanvas();
        SceneObject* root = canvas->GetSceneObject();
        auto* background = MakeRect("background", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                               ->GetSceneObject()
                               ->AddComponent<Image>();
        background->SetColor(Color{0.93f, 0.91f, 0.86f, 1});

        RectTransform* header = MakeRect("header", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220});
        header->GetSceneObject()->AddComponent<Image>()->SetColor(Color{0.25f, 0.42f, 0.62f, 1});
        Label(header->GetSceneObject(), "<b>Gallery</b>", 72, TextAnchor::MiddleCenter);

        // On a 1080 x 1920 canvas this gives 1000 x 1400 units, from 200 to 1600 above the bottom
        // edge: clear of the header, which starts at 1700, and of the footer, which ends at 160.
        RectTransform* view = MakeRect("view", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-80, -520});
        view->GetSceneObject()->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0.35f});
        view->GetSceneObject()->AddComponent<RectMask2D>();
        // The content hangs from the view's top edge and starts with no height. The fitter below
        // takes the height from the column: five cards of 300, four gaps of 24 and twice 24 of
        // padding make 1644, which is 244 more than the phone's view, so the list can scroll.
        RectTransform* content =
            MakeRect("content", view->GetSceneObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* column = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
        column->SetPadding({24, 24, 24, 24});
        column->SetSpacing(24);
        column->SetChildForceExpandHeight(false);
        content->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);

        Sprite* card = RoundedPanel({255, 255, 255, 255});
        Sprite* button = RoundedPanel({236, 120, 52, 255});
        // The loop reads blurbs and tints with the same index up to 4, so adding or removing a
        // card means changing both arrays and the loop's bound together.
        const char* blurbs[] = {
            "A quiet harbour at dawn, boats resting on still water while gulls circle the masts.",
            "Autumn leaves in <color=#C0392BFF>red</color> and <color=#D68910FF>gold</color> over a narrow "
            "forest path.",
            "Mountain lake with a <i>perfect</i> mirror image of the peaks behind it.",
            "Market stalls full of spices, fruit and woven baskets in the afternoon sun.",
            "A lighthouse on the cliffs, waves breaking white against the rocks below.",
        };
        const Color tints[][2] = {{{0.2f, 0.5f, 0.8f, 1}, {0.9f, 0.8f, 0.5f, 1}},
                                  {{0.8f, 0.3f, 0.1f, 1}, {0.95f, 0.75f, 0.2f, 1}},
                                  {{0.1f, 0.4f, 0.5f, 1}, {0.7f, 0.9f, 1.0f, 1}},
                                  {{0.6f, 0.2f, 0.4f, 1}, {1.0f, 0.6f, 0.3f, 1}},
                                  {{0.15f, 0.2f, 0.4f, 1}, {0.6f, 0.7f, 0.9f, 1}}};
        for (int i = 0; i < 5; ++i) {
            // The 10 x 10 size here and on the children below is a placeholder: the layout groups
            // place and size them.
            RectTransform* cell =
                MakeRect("card", content->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            Image* panel = cell->GetSceneObject()->AddComponent<Image>();
            panel->SetSprite(card);
            panel->SetType(ImageType::Sliced);
            auto* row = cell->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
            row->SetPadding({24, 24, 24, 24});
            row->SetSpacing(24);
            row->SetChildForceExpandWidth(false);
            row->SetChildAlignment(TextAnchor::MiddleLeft);
            cell->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(300);

            RectTransform* pictureRect =
                MakeRect("picture", cell->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            Image* picture = pictureRect->GetSceneObject()->AddComponent<Image>();
            picture->SetSprite(Picture(tints[i][0], tints[i][1]));
            auto* pictureSize = pictureRect->GetSceneObject()->AddComponent<LayoutElement>();
            // A minimum equal to the preferred width holds the picture at 320 when the row is too
            // narrow for all the preferred widths and shrinks its children towards their minimum.
            pictureSize->SetMinWidth(320);
            pictureSize->SetPreferredWidth(320);
            pictureSize->SetPreferredHeight(240);

            RectTransform* side =
                MakeRect("side", cell->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            auto* sideColumn = side->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
            sideColumn->SetSpacing(16);
            sideColumn->SetChildForceExpandHeight(false);
            side->GetSceneObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);

            RectTransform* blurbRect =
                MakeRect("blurb", side->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            auto* blurb = blurbRect->GetSceneObject()->AddComponent<Text>();
            blurb->SetText(blurbs[i]);
            blurb->SetFontSize(34);
            blurb->SetColor(Color{0.2f, 0.2f, 0.25f, 1});
            // Text of 150, the gap of 16 and the button of 80 make 246, which fits the 252 units
            // left in a 300-unit card after its padding.
            blurbRect->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(150);

            RectTransform* buttonRect =
                MakeRect("play", side->GetSceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            Image* buttonImage = buttonRect->GetSceneObject()->AddComponent<Image>();
            buttonImage->SetSprite(button);
            buttonImage->SetType(ImageType::Sliced);
            buttonRect->GetSceneObject()->AddComponent<Button>();
            auto* buttonSize = buttonRect->GetSceneObject()->AddComponent<LayoutElement>();
            buttonSize->SetPreferredHeight(80);
            Label(buttonRect->GetSceneObject(), "<b>Play</b>", 38, TextAnchor::MiddleCenter);
        }

        RectTransform* footer = MakeRect("footer", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 120});
        Image* toggleBox =
            MakeRect("box", footer->GetSceneObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90})
                ->GetSceneObject()
                ->AddComponent<Image>();
        toggleBox->SetSprite(card);
        toggleBox->SetType(ImageType::Sliced);
        toggleBox->SetColor(Color{0.25f, 0.42f, 0.62f, 1});
        auto* toggle = toggleBox->GetSceneObject()->AddComponent<Toggle>();
        Image* mark = MakeImage("mark", toggleBox->GetSceneObject(), {0, 0}, {50, 50}, Color::White());
        toggle->SetGraphic(mark);
        toggle->SetIsOn(true);
        // With the pivot on the left edge, the label begins 120 units in, 30 past the 90-unit box,
        // and the size of -120 ends it at the footer's right edge.
        RectTransform* toggleLabel = MakeRect("toggle label", footer->GetSceneObject(), {0, 0}, {1, 1},
                                              {0, 0.5f}, {120, 0}, {-120, 0});
        Text* labelText = toggleLabel->GetSceneObject()->AddComponent<Text>();
        labelText->SetText("Show finished pictures");
        labelText->SetFontSize(40);
        labelText->SetAlignment(TextAnchor::MiddleLeft);
        labelText->SetColor(Color{0.2f, 0.2f, 0.25f, 1});
        m_Scroll = scroll;
    }

    void Shoot(const std::string& name) {
        Step(2);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(ScreenCapture::CaptureScreenshot(name));
        EXPECT_TRUE(std::filesystem::exists(name));
    }

    // Set by BuildScreen to the list of the latest screen; null before the first call.
    ScrollRect* m_Scroll = nullptr;
};

TEST_F(DemoScreenTest, PhoneAndTabletScreens) {
    BuildScreen();
    Shoot("ui-demo-1080x1920.png");
    // Pixel rows count from the bottom, so y 1910 is near the top edge. The header colour 0.25,
    // 0.42, 0.62 times 255 rounds to 64, 107, 158.
    Texture2D* phone = Capture();
    // The header's blue band across the top, the list's first card below it.
    EXPECT_EQ(phone->GetPixel(10, 1910), (Color32{64, 107, 158, 255}));

    // Scrolled a little way down the list.
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    Shoot("ui-demo-1080x1920-scrolled.png");

    Restart();
    SetScreen(1536, 1920);
    BuildScreen();
    Canvas* canvas = UISystem::Get().GetCanvases().front();
    // The scaler gets its new reference before Shoot runs the frames that apply it; a width of
    // 1536 units on 1536 pixels then means one unit per pixel.
    canvas->GetComponent<CanvasScaler>()->SetReferenceResolution(CanvasScaler::kTabletReference);
    Shoot("ui-demo-1536x1920.png");
    EXPECT_NEAR(canvas->GetRectTransform().GetRect().width, 1536.0f, 0.01f);
}

}  // namespace
