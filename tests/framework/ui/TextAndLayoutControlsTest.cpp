/*
 * Puts text and layout controls on a live canvas and compares the widths, heights, anchors and
 * spacing they produce with figures that can be worked out by hand. Most tests build an inactive
 * object, add the control, set its fields and only then activate it, so that the control wakes
 * with its settings in place. Frames are then advanced with Step where a control acts on a later
 * frame or follows a text that reports its width while being drawn. The canvas made in the
 * fixture's constructor is the root of what the tests build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "framework/ui/AutoAdjust.h"
#include "framework/ui/MyText.h"
#include "framework/ui/MyUnderLine.h"
#include "framework/ui/SliceSlider.h"
#include "framework/ui/TextWidthCtrl.h"
#include "framework/ui/Text_AutoMiddle.h"
#include "framework/ui/UIFullSizeWithAnchor.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector2;

constexpr const char* kShort = "Hi";
constexpr const char* kLong = "A rather long title for a theme of pictures";

class TextAndLayoutControlsTest : public WindowTestSupport::ControlsFixture {
protected:
    TextAndLayoutControlsTest() {
        DrawEveryFrame();
        canvas = MakeCanvas();
    }

    // An inactive object with a label of font size 40, to be given its parts before it wakes.
    template <class TText = Engine::Text>
    TText* MakeLabel(const std::string& name, Vector2 size, const std::string& text) {
        // Anchors and pivot sit in the middle, so the size passed in is the rect's real size and x
        // runs evenly to both sides: a label 400 wide spans -200 to 200.
        Engine::RectTransform* rect =
            MakeRect(name, canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        // Must come before the component is added, or the component would wake with default
        // fields. The caller has to activate the object once its parts are set.
        rect->GetSceneObject()->SetActive(false);
        auto* label = rect->GetSceneObject()->AddComponent<TText>();
        label->SetFontSize(40);
        label->SetText(text);
        return label;
    }
    // The cast is unchecked, so the component must sit on an object with a RectTransform, as those
    // from MakeRect do.
    static float Width(const Engine::Component* c) {
        return static_cast<Engine::RectTransform*>(c->GetTransform())->GetRect().width;
    }

    Engine::Canvas* canvas = nullptr;
};

TEST_F(TextAndLayoutControlsTest, TextWidthCtrlClampsThePreferredWidth) {
    struct Case {
        const char* text;
        float min, max;
        float start;
        // False marks a range the control refuses, in which case the rect keeps its start width.
        bool clamped;
    };
    // The short text is narrower than 100 and is raised to it; the long one is cut to 300. A
    // maximum of 0, or one below the minimum (400 to 300), leaves the width at 50.
    for (const Case& c : std::vector<Case>{{kShort, 100, 300, 50, true},
                                           {kLong, 100, 300, 50, true},
                                           {kLong, 100, 0, 50, false},
                                           {kShort, 400, 300, 50, false}}) {
        auto* label = MakeLabel(c.text, {c.start, 60}, c.text);
        auto* element = label->GetSceneObject()->AddComponent<Engine::LayoutElement>();
        auto* ctrl = label->GetSceneObject()->AddComponent<TextWidthCtrl>();
        ctrl->minWidht = c.min;
        ctrl->maxWidht = c.max;
        label->GetSceneObject()->SetActive(true);
        Step();
        // std::clamp needs min <= max, so it is evaluated just for the rows with a usable range.
        float expected = c.clamped ? std::clamp(label->GetPreferredWidth(), c.min, c.max) : c.start;
        EXPECT_FLOAT_EQ(Width(label), expected) << c.text << " " << c.max;
        if (c.clamped) {
            // The clamped width goes to the layout element as well as to the rect, so a parent
            // layout would ask for the same value. The element is optional: the label below has
            // none and is still resized.
            EXPECT_FLOAT_EQ(element->GetPreferredWidth(), expected) << c.text;
        }
    }
    auto* shortLabel = MakeLabel("short", {50, 60}, kShort);
    auto* ctrl = shortLabel->GetSceneObject()->AddComponent<TextWidthCtrl>();
    shortLabel->GetSceneObject()->SetActive(true);
    EXPECT_LT(shortLabel->GetPreferredWidth(), 100.0f);
    // The maximum is the first argument and the minimum the second. The text prefers less than
    // 100, so the minimum decides, and the rect changes without a Step.
    ctrl->RefreshWidth(300, 100);
    EXPECT_FLOAT_EQ(Width(shortLabel), 100.0f);
    // A negative minimum keeps the one set.
    ctrl->RefreshWidth(80, -1);
    // The new maximum of 80 lies below the kept minimum of 100, so the range is unusable, as in
    // the 400 to 300 case, and the width stays.
    EXPECT_FLOAT_EQ(Width(shortLabel), 100.0f);
}

TEST_F(TextAndLayoutControlsTest, TextWidthCtrlCanTakeTheRectAsItsMaximum) {
    auto* label = MakeLabel("title", {260, 60}, kLong);
    auto* ctrl = label->GetSceneObject()->AddComponent<TextWidthCtrl>();
    // The rect's width of 260 becomes the maximum, and the long text, which wants more, ends up
    // exactly that wide.
    ctrl->UseRectWidhtAsMax = true;
    label->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(ctrl->maxWidht, 260.0f);
    EXPECT_FLOAT_EQ(Width(label), 260.0f);
}

TEST_F(TextAndLayoutControlsTest, AnUnderlineFollowsItsTextsWidthAFrameLater) {
    auto* text = MakeLabel<MyText>("text", {500, 60}, kShort);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    text->GetSceneObject()->SetActive(true);
    Engine::RectTransform* lineRect = MakeRect("line", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0, -40}, {10, 4});
    lineRect->GetSceneObject()->AddComponent<Engine::Image>();
    auto* line = lineRect->GetSceneObject()->AddComponent<MyUnderLine>();
    line->SetMyText(text);
    // The callback below writes to this vector by reference, so it is declared before the
    // subscription and destroyed after it.
    std::vector<float> reported;
    Subscription listening = text->onWidthChange.Subscribe([&reported](float w) { reported.push_back(w); });

    Step();  // the text builds its mesh when drawn
    ASSERT_FALSE(reported.empty());
    float shortWidth = text->GetPreferredWidth();
    EXPECT_FLOAT_EQ(reported.back(), shortWidth);
    // The text reported its width during the first frame's drawing; the line needs this second
    // frame to go from its initial 10 to that width.
    Step();
    EXPECT_FLOAT_EQ(lineRect->GetRect().width, shortWidth);

    text->SetText(kLong);  // wider than its 500-wide box
    Step();
    // The new width is reported while this frame is drawn, too late for the line, which still has
    // the old one.
    EXPECT_FLOAT_EQ(lineRect->GetRect().width, shortWidth);
    Step();
    // The line stops at the box's 500 although the glyphs, set to overflow, run past it.
    EXPECT_FLOAT_EQ(lineRect->GetRect().width, 500.0f);
}

TEST_F(TextAndLayoutControlsTest, AutoMiddleCentresTheGlyphsWhateverTheAlignment) {
    for (const char* text : {kShort, kLong}) {
        auto* label = MakeLabel(text, {400, 60}, text);
        label->SetAlignment(Engine::TextAnchor::MiddleLeft);
        label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
        label->GetSceneObject()->AddComponent<Text_AutoMiddle>();
        label->GetSceneObject()->SetActive(true);
        const std::vector<Engine::UIVertex>& vertices = label->GetMesh().GetVertices();
        ASSERT_FALSE(vertices.empty());
        // Finds the leftmost and rightmost vertices. On an empty range both iterators would be the
        // end and could not be read, hence the assertion before it.
        auto [low, high] =
            std::minmax_element(vertices.begin(), vertices.end(),
                                [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        // Widens the glyphs' extent to at least the box, -200 to 200. A text that fits gives a sum
        // of 0 wherever it stands, so this check speaks for the long text and the short one gets
        // its own below.
        float left = std::min(low->position.x, -200.0f);
        float right = std::max(high->position.x, 200.0f);
        EXPECT_NEAR(left + right, 0.0f, 0.01f) << text;
        if (std::string(text) == kShort) {
            EXPECT_NEAR(low->position.x + high->position.x, 0.0f, 0.01f);
        }
    }
}

TEST_F(TextAndLayoutControlsTest, ASliceSliderShowsAtLeastItsMinimumOnceAboveZero) {
    Engine::RectTransform* track = MakeRect("slider", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {0, 0}, {600, 40});
    // Anchored from corner to corner with no extra size, the fill covers the whole track until the
    // slider moves the right anchor.
    Engine::RectTransform* fill =
        MakeRect("fill", track->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = track->GetSceneObject()->AddComponent<SliceSlider>();
    slider->SetFillRect(fill);
    struct Case {
        float value, shown;
    };
    // The default minimum is 0.1: a value of 0.05 shows as 0.1, while one as tiny as 0.000001
    // counts as zero and shows nothing.
    for (Case c :
         std::vector<Case>{{0.0f, 0.0f}, {0.000001f, 0.0f}, {0.05f, 0.1f}, {0.5f, 0.5f}, {1.0f, 1.0f}}) {
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, c.shown) << c.value;
        EXPECT_FLOAT_EQ(fill->GetAnchorMax().y, 1.0f);
        EXPECT_EQ(fill->GetAnchorMin(), (Vector2{0, 0}));
    }
    // The field takes effect at the next SetValue, so 0.2 now shows as 0.3.
    slider->m_minSliderValue = 0.3f;
    slider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0.3f);
}

TEST_F(TextAndLayoutControlsTest, TheAspectResizerSetsTheHeightAFrameAfterItStarts) {
    Engine::RectTransform* rect = MakeRect("banner", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, 0}, {540, 100});
    rect->GetSceneObject()->SetActive(false);
    auto* resizer = rect->GetSceneObject()->AddComponent<UIFullSizeWithAnchor>();
    // The height keeps this ratio at the rect's own width: 540 * 600 / 1080 = 300.
    resizer->sizeBase = {1080, 600};
    rect->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(rect->GetRect().height, 100.0f);
    Step();
    EXPECT_FLOAT_EQ(rect->GetRect().height, 300.0f);
}

TEST_F(TextAndLayoutControlsTest, SpacingScalesWithTheCanvasWidthOnce) {
    // 1.5 times the usual 1080 width, which takes the spacing from 30 to 45.
    SetScreen(1620, 1920);
    Manager();
    Step();
    Engine::RectTransform* row = MakeRect("row", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {0, 0}, {900, 100});
    row->GetSceneObject()->SetActive(false);
    auto* group = row->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetSpacing(30);
    auto* adjust = row->GetSceneObject()->AddComponent<AutoAdjust>();
    adjust->curType = AutoAdjust::AutoAdjustType::HorizontalLayoutGroup_Space;
    row->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(group->GetSpacing(), 45.0f);
    // A second enable must not scale again, or the spacing would become 67.5.
    row->GetSceneObject()->SetActive(false);
    row->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(group->GetSpacing(), 45.0f);

    // Without a group it tries again at the next enable.
    Engine::RectTransform* bare = MakeRect("bare", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, 0}, {900, 100});
    bare->GetSceneObject()->SetActive(false);
    auto* waiting = bare->GetSceneObject()->AddComponent<AutoAdjust>();
    waiting->curType = AutoAdjust::AutoAdjustType::HorizontalLayoutGroup_Space;
    bare->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(waiting->HasAdjusted());
}

}  // namespace
