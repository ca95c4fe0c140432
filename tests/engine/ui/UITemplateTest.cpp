/*
 * Checks that JSON templates turn into working UI trees: rects, components, references between
 * objects and atlas sprites. A test parses text with Template::FromJson, instantiates the document
 * and looks at the resulting objects, running a frame first where layout matters. The failure
 * tests accept a refusal at either of the two stages, but they also want an error in the log.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITemplateTypes.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// A scroll list whose content grows downwards from the top edge, since its anchors and pivot sit
// at y = 1. The height of Content starts at 0 and comes from the layout group and the fitter.
// Paths such as "Content/Check/Mark" start at the template's root, not at the object that carries
// the component.
const char* kList = R"({"name": "List", "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -200]},
  "components": [{"type": "Image", "color": [0.2, 0.2, 0.2]},
                 {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": "clamped"}],
  "children": [
    {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "VerticalLayoutGroup", "padding": [10, 10, 20, 20], "spacing": 8,
                     "childForceExpandHeight": false},
                    {"type": "ContentSizeFitter", "verticalFit": "preferredSize"}],
     "children": [
       {"name": "Title", "rect": {}, "components": [{"type": "Text", "text": "<b>Cards</b>", "fontSize": 48,
                                                      "alignment": "middleCenter"}]},
       {"name": "Check", "rect": {"sizeDelta": [80, 80]},
        "components": [{"type": "Image"}, {"type": "Toggle", "graphic": "Content/Check/Mark", "isOn": true},
                       {"type": "LayoutElement", "preferredHeight": 80}],
        "children": [{"name": "Mark", "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image",
                                                                                       "color": [0, 1, 0]}]}]}]}]})";

class UITemplateTest : public UIFixture {
protected:
    // The types have to be known before a test builds a template. GoogleTest makes a new fixture
    // for each test, so Register runs again for every test in the process and has to bear the
    // repeat.
    UITemplateTest() { UITemplateTypes::Register(); }
};

TEST_F(UITemplateTest, BuildsRectsAndComponentsFromJson) {
    Canvas* canvas = MakeCanvas();
    Template* document = Template::FromJson("List", kList);
    ASSERT_NE(document, nullptr);
    // The canvas is the parent because the root's anchors stretch over it; the expected size
    // depends on the parent's.
    SceneObject* list = document->Instantiate(canvas->GetSceneObject());
    ASSERT_NE(list, nullptr);
    // Layout needs this frame: the height of Content is 0 in the template and is only worked out
    // from its children.
    Step();
    auto* rect = dynamic_cast<RectTransform*>(list->GetTransform());
    ASSERT_NE(rect, nullptr);
    // The stretched anchors span the 1080 x 1920 canvas, and the size delta takes 100 and 200 off:
    // 980 x 1720.
    EXPECT_EQ(rect->GetRect().Size(), (Vector2{980, 1720}));
    auto* scroll = list->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->GetContent(), list->FindChild("Content")->GetTransform());
    EXPECT_FALSE(scroll->GetHorizontal());
    EXPECT_EQ(scroll->GetMovementType(), MovementType::Clamped);
    auto* title = list->FindChild("Content/Title")->GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetFontSize(), 48);
    auto* toggle = list->FindChild("Content/Check")->GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->GetIsOn());
    // The path in the JSON has become a pointer to the component itself, here the Image on Mark
    // rather than the one on Check.
    EXPECT_EQ(toggle->GetGraphic(), list->FindChild("Content/Check/Mark")->GetComponent<Image>());
    // The content fits its children: padding, the title's line, spacing and the toggle.
    float titleHeight = title->GetPreferredHeight();
    auto* content = static_cast<RectTransform*>(list->FindChild("Content")->GetTransform());
    // The fixed parts add up to 128 and the title's line comes on top. Two children leave one gap
    // of 8, and the last two padding numbers are the vertical ones. The tolerance takes up float
    // rounding.
    EXPECT_NEAR(content->GetRect().height, 20 + titleHeight + 8 + 80 + 20, 0.01f);

    // A copy of the live tree points its references into the copy.
    SceneObject* copy = Instantiate(list, canvas->GetSceneObject());
    Step();
    EXPECT_EQ(copy->GetComponent<ScrollRect>()->GetContent(), copy->FindChild("Content")->GetTransform());
    EXPECT_EQ(copy->FindChild("Content/Check")->GetComponent<Toggle>()->GetGraphic(),
              copy->FindChild("Content/Check/Mark")->GetComponent<Image>());
    // The copy keeps the raw size delta, not the 980 x 1720 that it resolves to.
    EXPECT_EQ(static_cast<RectTransform*>(copy->GetTransform())->GetSizeDelta(), (Vector2{-100, -200}));
}

// The sheet is 16 x 8 and the card is its right half, so x = 8 tells the named sprite from the
// whole texture.
TEST_F(UITemplateTest, ImagesTakeAtlasSpritesWithTheirBorders) {
    RegisterRenderModule();  // sprite atlases load as resources
    TestSupport::ResourceFolder folder;
    std::vector<Color32> pixels(16 * 8, kGreen);
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(pixels.data(), 16, 8);
    // The string is built from iterators because PNG data holds zero bytes, at which a C string
    // would end.
    folder.Write("UI/Panels.png", std::string(png.begin(), png.end()));
    folder.Write("UI/Panels.atlas.json", R"({"sprites": [
        {"name": "card", "x": 8, "y": 0, "w": 8, "h": 8, "border": [2, 2, 2, 2]}]})");
    Template* document = Template::FromJson("Card", R"({"name": "Card", "rect": {"sizeDelta": [100, 60]},
      "components": [{"type": "Image", "sprite": {"atlas": "UI/Panels", "name": "card"}, "imageType": "sliced"}]})");
    ASSERT_NE(document, nullptr);
    SceneObject* card = document->Instantiate();
    ASSERT_NE(card, nullptr);
    const Sprite* sprite = card->GetComponent<Image>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect().x, 8.0f);
    EXPECT_EQ(sprite->GetBorder(), (Vector4{2, 2, 2, 2}));

    // Capturing starts before the parse, since the missing sprite may be reported by FromJson or
    // only by Instantiate.
    TestSupport::LogCapture log;
    Template* missing = Template::FromJson("Missing", R"({"rect": {},
      "components": [{"type": "Image", "sprite": {"atlas": "UI/Panels", "name": "nope"}}]})");
    // The null check comes first, so Instantiate is called only on a document that was made.
    EXPECT_TRUE(missing == nullptr || missing->Instantiate() == nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no sprite 'nope'"));
}

TEST_F(UITemplateTest, BadSettingsFailTheBuild) {
    // Each case has one wrong value: a word where a pair belongs, an unknown alignment, a word
    // where a number belongs, and two padding numbers instead of four.
    const char* cases[] = {
        R"({"rect": {"pivot": "centre"}})",
        R"({"rect": {}, "components": [{"type": "Text", "alignment": "sideways"}]})",
        R"({"rect": {}, "components": [{"type": "Image", "fillAmount": "half"}]})",
        R"({"rect": {}, "components": [{"type": "HorizontalLayoutGroup", "padding": [1, 2]}]})",
    };
    int index = 0;
    for (const char* json : cases) {
        // A new capture for each case, so that an error from an earlier one cannot satisfy the
        // check below.
        TestSupport::LogCapture log;
        // The counter gives the documents different names, Bad0 to Bad3.
        Template* document = Template::FromJson("Bad" + std::to_string(index++), json);
        // A null document is a valid refusal too, so only a parsed one has to fail in Instantiate.
        if (document != nullptr) {
            EXPECT_EQ(document->Instantiate(), nullptr) << json;
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "")) << json;
    }
}

}  // namespace
