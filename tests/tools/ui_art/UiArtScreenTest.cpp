/*
 * Builds one full screen in code, saves a picture of it and samples two pixels to show that the
 * art was really drawn. Control runs from the suite setup, which registers the modules, through
 * the constructor, which points the resource store at the built art, to BuildScreen. There Art
 * loads each sprite, Place and Label turn sprites and strings into objects, and the object under a
 * returned image serves as the parent of the next ones. Positions are therefore relative to the
 * parent, so moving a panel moves all it holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// A screen made of the built atlases (sliced panels, buttons, tags, icons, a progress bar) and
// text in the default font, drawn headless at the phone design size. The picture lands next to the
// test for a person to look at.
class UiArtScreenTest : public UIFixture {
protected:
    // GoogleTest runs this once, before it constructs the first fixture object, so both modules
    // are registered by the time a constructor asks the runtime for a service.
    static void SetUpTestSuite() {
        RegisterRenderModule();
        RegisterUIModule();
    }
    // The root has to be set before the first Resources::Load, since Art gives paths such as
    // "UI/Arts/Atlas/Common" that are relative to it.
    UiArtScreenTest() { GetRuntime().GetService<ResourceStore>().SetRoot(PELKO_BUILT_RESOURCES_DIR); }

    // A missing atlas or sprite is recorded with its name and returned as null. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value; the build goes on, and one
    // run lists every missing sprite.
    static Sprite* Art(const char* atlas, const char* name) {
        SpriteAtlas* loaded = Resources::Load<SpriteAtlas>(std::string("UI/Arts/Atlas/") + atlas);
        Sprite* sprite = loaded != nullptr ? loaded->GetSprite(name) : nullptr;
        EXPECT_NE(sprite, nullptr) << atlas << "/" << name;
        return sprite;
    }

    // An image of the sprite centred at the position, sliced when the sprite has a border.
    static Image* Place(SceneObject* parent, Sprite* sprite, Vector2 position, Vector2 size,
                        Color color = Color::White()) {
        Image* image = MakeImage("art", parent, position, size, color);
        image->SetSprite(sprite);
        // The sprite may be null here when Art has already reported it, so it is tested before its
        // border is read. Without slicing, a bordered sprite would be stretched as a whole,
        // rounded corners included.
        if (sprite != nullptr && sprite->GetBorder() != Vector4{}) {
            image->SetType(ImageType::Sliced);
        }
        return image;
    }

    // The anchors {0, 0} to {1, 1} with a zero size make the rectangle as large as the parent, so
    // the alignment works against the parent's edges and the offset shifts the whole rectangle.
    static Text* Label(SceneObject* parent, const std::string& content, int size, Color color,
                       TextAnchor alignment = TextAnchor::MiddleCenter, Vector2 offset = {0, 0}) {
        RectTransform* rect = MakeRect("label", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, offset, {0, 0});
        auto* text = rect->GetSceneObject()->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetAlignment(alignment);
        return text;
    }

    // Coordinates have their origin at the centre of the 1080 by 1920 screen with y pointing up,
    // so x runs from -540 to 540 and y from -960 to 960.
    void BuildScreen() {
        const Color ink{0.18f, 0.21f, 0.31f, 1};
        const Color soft{0.36f, 0.40f, 0.50f, 1};
        Canvas* canvas = MakeCanvas();
        SceneObject* root = canvas->GetSceneObject();
        MakeImage("background", root, {0, 0}, {1080, 1920}, Color{0.949f, 0.961f, 0.984f, 1});

        // With its centre at 840 and a height of 280 the bar reaches from 700 to 980, which is 20
        // beyond the top edge at 960, so no gap shows there.
        Image* header = Place(root, Art("Main", "header_bar"), {0, 840}, {1080, 280});
        Label(header->GetSceneObject(), "<b>Library</b>", 64, Color::White(), TextAnchor::MiddleLeft,
              {60, 20});
        Image* counter = Place(header->GetSceneObject(), Art("Common", "counter_pill"), {330, 20}, {260, 84});
        Place(counter->GetSceneObject(), Art("Common", "icon_gem"), {-86, 0}, {80, 80});
        Label(counter->GetSceneObject(), "<b>125</b>", 44, Color::White(), TextAnchor::MiddleCenter, {10, 0});
        Place(counter->GetSceneObject(), Art("Common", "btn_plus"), {100, 0}, {60, 64});

        // Two picture cells with their tags and progress.
        const char* tagSprites[] = {"tag_red", "tag_orange"};
        const char* tagTexts[] = {"<b>NEW</b>", "<b>HOT</b>"};
        for (int i = 0; i < 2; ++i) {
            // The cards are centred at x -250 and 250; at 430 wide they leave a gap of 70 between
            // them.
            Vector2 at{-250.0f + 500.0f * i, 480};
            Image* card = Place(root, Art("Common", "panel_card"), at, {430, 430});
            Image* picture = Place(card->GetSceneObject(), Art("Common", "mask_rounded"), {0, 0}, {392, 392},
                                   i == 0 ? Color{0.56f, 0.82f, 1, 1} : Color{0.76f, 0.68f, 1, 1});
            Place(picture->GetSceneObject(), Art("Common", "placeholder_glyph"), {0, 0}, {200, 200},
                  Color{1, 1, 1, 0.7f});
            Image* tag = Place(card->GetSceneObject(), Art("Common", tagSprites[i]), {-110, 150}, {140, 56});
            Label(tag->GetSceneObject(), tagTexts[i], 30, Color::White());
            Image* progress =
                Place(card->GetSceneObject(), Art("Common", "tag_dark"), {110, -150}, {130, 52});
            Label(progress->GetSceneObject(), i == 0 ? "<b>45%</b>" : "<b>8%</b>", 30, Color::White());
        }

        // A popup: panel, title ribbon, reward, progress, buttons.
        Image* popup = Place(root, Art("Common", "panel_popup"), {0, -200}, {900, 720});
        SceneObject* panel = popup->GetSceneObject();
        Image* ribbon = Place(panel, Art("Common", "ribbon_title"), {0, 330}, {640, 130});
        Label(ribbon->GetSceneObject(), "<b>Puzzle complete!</b>", 48, Color::White(),
              TextAnchor::MiddleCenter, {0, 8});
        Place(panel, Art("Flow", "reward_rays"), {0, 140}, {360, 360}, Color{1, 1, 1, 0.9f});
        Place(panel, Art("Flow", "reward_gem"), {0, 140}, {170, 170});
        Label(panel, "<b>+25 gems</b>", 52, ink, TextAnchor::MiddleCenter, {0, 0});
        // The two escapes are the UTF-8 bytes of a middle dot. The space after them ends the
        // second escape; a digit placed there directly would be read as part of it.
        Label(panel, "Finished in 12 min 30 s \xc2\xb7 100 pieces", 34, soft, TextAnchor::MiddleCenter,
              {0, -60});
        Place(panel, Art("Common", "progress_track"), {0, -130}, {700, 40});
        // The left edges must agree: the track spans -350 to 350, and the fill, 490 wide around
        // -105, spans -350 to 140, which is 70 percent of it. A new width needs a new centre.
        Place(panel, Art("Common", "progress_fill_green"), {-105, -130}, {490, 40});
        const char* buttons[] = {"btn_green", "btn_blue", "btn_gray"};
        const char* captions[] = {"<b>Continue</b>", "<b>Share</b>", "<b>Save</b>"};
        for (int i = 0; i < 3; ++i) {
            Image* button = Place(panel, Art("Common", buttons[i]), {-270.0f + 270.0f * i, -250}, {250, 130});
            Label(button->GetSceneObject(), captions[i], 42, Color::White(), TextAnchor::MiddleCenter,
                  {0, 6});
        }
        Place(panel, Art("Common", "btn_close"), {410, 320}, {100, 107});

        // A row of icons and the game's tool buttons, then the navigation bar.
        const char* icons[] = {"icon_star", "icon_heart", "icon_lock", "icon_video",
                               "icon_hint", "icon_check", "icon_gift"};
        // The count must match the array above. The seven icons run from -420 to 420 in steps of
        // 140, symmetric about the centre.
        for (int i = 0; i < 7; ++i) {
            Place(root, Art("Common", icons[i]), {-420.0f + 140.0f * i, -630}, {96, 96});
        }
        const char* glyphs[] = {"glyph_clean", "glyph_hint", "glyph_bg", "glyph_preview", "glyph_edge"};
        for (int i = 0; i < 5; ++i) {
            // The last tool is shown switched on: it gets the other button sprite and a white
            // glyph, while the first four glyphs are tinted grey.
            Image* tool = Place(root, Art("Game", i == 4 ? "tool_button_on" : "tool_button"),
                                {-360.0f + 180.0f * i, -755}, {120, 128});
            Place(tool->GetSceneObject(), Art("Game", glyphs[i]), {0, 4}, {80, 80},
                  i == 4 ? Color::White() : Color{0.36f, 0.40f, 0.50f, 1});
        }
        Image* nav = Place(root, Art("Main", "nav_bar"), {0, -900}, {1080, 150});
        Place(nav->GetSceneObject(), Art("Main", "nav_library_on"), {-270, 10}, {90, 90});
        Place(nav->GetSceneObject(), Art("Main", "nav_mine"), {270, 10}, {90, 90});
    }
};

TEST_F(UiArtScreenTest, DrawsTheAtlasesAtThePhoneSize) {
    BuildScreen();
    Step(2);
    const std::string file = "ui-art-1080x1920.png";
    // The assertion ends the test when no picture could be taken, so the checks below do not run
    // without one. The name is relative, so the file goes to the working directory.
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    Texture2D* shot = Capture();
    // The middle of the green button is green; the header's blue band runs across the top.
    Color32 green = shot->GetPixel(540 - 270, 960 - 200 - 250 - 20);
    // The sample is at (270, 490), counted from the bottom left. The button's centre is at y 960 -
    // 200 - 250 = 510, and the further 20 down keeps clear of the caption. Comparing channels with
    // a margin, not an exact colour, leaves room for shading in the art.
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(green.g, green.b + 40);
    // Row 1900 lies within the header, which starts at row 1660, and column 20 is left of the
    // title, whose rectangle starts at 60.
    Color32 header = shot->GetPixel(20, 1900);
    EXPECT_GT(header.b, header.r + 80);
}

}  // namespace
