/*
 * Checks how text is measured, wrapped, styled, fitted and turned into mesh vertices, and how font
 * loading succeeds or fails. Apart from the plain loading tests, each makes its texts through
 * MakeText, changes settings and asks for a preferred size, a mesh or a fit, often with no frame
 * in between, so the answers have to reflect the latest setters. Sizes and vertex positions are in
 * canvas units, and a quad takes four vertices, which is how glyphs are counted and found by
 * index. Many expectations are ratios or bounds, because exact widths depend on the font file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

class TextTest : public UIFixture {
protected:
    // The rect is anchored and pivoted at its centre, so a text 200 units wide spans x -100 to 100
    // in its mesh. Texts made in one test lie on top of each other, which does not matter because
    // each is measured by itself.
    Text* MakeText(const std::string& content, Vector2 size, int fontSize = 40) {
        if (m_Canvas == nullptr) {
            m_Canvas = MakeCanvas();
        }
        RectTransform* rect = MakeRect("text", m_Canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 0}, size);
        auto* text = rect->GetSceneObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetText(content);
        return text;
    }

    static std::pair<float, float> XExtent(Text& text) {
        const auto& vertices = text.GetMesh().GetVertices();
        // The start values lie outside any real position, so the first vertex replaces both. An
        // empty mesh comes back with lo above hi, so callers need a text that draws something.
        float lo = 1e9f, hi = -1e9f;
        for (const UIVertex& v : vertices) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return {lo, hi};
    }

    // Made by the first MakeText call and shared by later ones in the same test. GoogleTest builds
    // a new fixture object for each test, so it starts null again.
    Canvas* m_Canvas = nullptr;
};

TEST_F(TextTest, DefaultFontLoadsFromTheSystemFolder) {
    Font* font = Font::GetDefault();
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->GetPath().find("Lato-Regular.ttf"), std::string::npos);
    EXPECT_GT(font->GetLineHeight(FontStyle::Normal, 40), 40.0f);
    // Bold comes from the family's own file beside the regular one, not from a synthetic style.
    Font* boldFile = Font::Load(std::string(Font::kDefaultDir) + "/Lato-Bold.ttf");
    ASSERT_NE(boldFile, nullptr);
    EXPECT_EQ(font->GetGlyph(FontStyle::Bold, 40, U'W').advance,
              boldFile->GetGlyph(FontStyle::Normal, 40, U'W').advance);
}

TEST_F(TextTest, MissingFontFileIsRefused) {
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
}

TEST_F(TextTest, WithoutARasteriserFontsFailToLoadAndTextStaysEmpty) {
    // SetRasterizerFactory returns the previous factory, so the initialiser removes and saves it
    // in one step. The setting is static and would outlive this test; the destructor puts it back
    // even when an ASSERT returns early.
    struct Restore {
        Font::RasterizerFactory factory = Font::SetRasterizerFactory(nullptr);
        ~Restore() { Font::SetRasterizerFactory(std::move(factory)); }
    } restore;
    const std::string path = std::string(Font::kDefaultDir) + "/" + Font::kDefaultFile;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // With no bytes, FromBytes could fail for lack of data, and the test would show nothing about
    // the rasteriser.
    ASSERT_FALSE(bytes.empty());
    TestSupport::LogCapture log;
    EXPECT_EQ(Font::Load(path), nullptr);
    EXPECT_EQ(Font::FromBytes("Body", std::move(bytes)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rasteriser"));
    EXPECT_EQ(Font::GetDefault(), nullptr);
    Text* text = MakeText("Jigsaw", {300, 100});
    Step();
    EXPECT_EQ(text->GetPreferredWidth(), 0.0f);
    EXPECT_TRUE(text->GetMesh().GetVertices().empty());
}

TEST_F(TextTest, PreferredSizeDoesNotDependOnTheScreen) {
    Text* text = MakeText("Jigsaw pieces fit together", {300, 100});
    float width = text->GetPreferredWidth();
    float height = text->GetPreferredHeight();
    // Wider than its 300-unit rect, because the preferred width is that of the unwrapped line.
    EXPECT_GT(width, 300.0f);
    SetScreen(540, 960);
    Step();
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), width);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), height);
    // The scale has gone from 1 to 0.5 and now to 1536 / 1080, about 1.42, yet the measures must
    // stay put because they are in canvas units.
    SetScreen(1536, 1920);
    Step();
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), width);
    // A text at twice the size measures about twice as wide (hinting moves it a little).
    text->SetFontSize(80);
    EXPECT_NEAR(text->GetPreferredWidth(), 2 * width, width * 0.03f);
}

// Layout asks for the sizes often; they follow every change of the text, its settings and its width.
TEST_F(TextTest, PreferredSizesFollowTheTextItsSettingsAndItsWidth) {
    Text* text = MakeText("Tiles", {1000, 100});
    float shortWidth = text->GetPreferredWidth();
    text->SetText("Tiles fit together on the board");
    EXPECT_GT(text->GetPreferredWidth(), 2 * shortWidth);
    float oneLine = text->GetPreferredHeight();
    text->GetRectTransform().SetSizeWithCurrentAnchors(RectAxis::Horizontal, 200);
    EXPECT_GT(text->GetPreferredHeight(), 2 * oneLine);  // wraps at the narrower width
    float wrapped = text->GetPreferredHeight();
    text->SetFontSize(20);
    EXPECT_LT(text->GetPreferredHeight(), wrapped);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_LT(text->GetPreferredHeight(), oneLine);  // one line at the smaller size
}

TEST_F(TextTest, RichTextTagsStyleWithoutShowing) {
    struct Case {
        std::string tagged;
        std::string plain;
        FontStyle plainStyle;
    };
    const Case cases[] = {
        {"<b>Hello</b>", "Hello", FontStyle::Bold},
        {"<i>Hello</i>", "Hello", FontStyle::Italic},
        {"<color=#FF0000>Hello</color>", "Hello", FontStyle::Normal},
        {"<color=#00FF0080>Hel</color>lo", "Hello", FontStyle::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagged);
        Text* tagged = MakeText(c.tagged, {800, 100});
        Text* plain = MakeText(c.plain, {800, 100});
        plain->SetFontStyle(c.plainStyle);
        // Equal widths show two things at once: the tags take no room, and the style reaches the
        // glyphs. Colour does not alter widths, so those rows compare with Normal.
        EXPECT_FLOAT_EQ(tagged->GetPreferredWidth(), plain->GetPreferredWidth());
    }
    // Unknown or broken tags stay as text, and rich text can be switched off.
    Text* unknown = MakeText("<u>Hello", {800, 100});
    Text* plain = MakeText("Hello", {800, 100});
    EXPECT_GT(unknown->GetPreferredWidth(), plain->GetPreferredWidth());
    Text* off = MakeText("<b>Hello</b>", {800, 100});
    off->SetSupportRichText(false);
    // With its tags shown, this text has 12 characters against the 8 of the unknown one.
    EXPECT_GT(off->GetPreferredWidth(), unknown->GetPreferredWidth());
}

TEST_F(TextTest, ColourTagColoursItsGlyphs) {
    Text* text = MakeText("a<color=#FF000080>b</color>c", {800, 100});
    const auto& vertices = text->GetMesh().GetVertices();
    // Three glyphs of four vertices each: a starts at index 0, b at 4 and c at 8. The ASSERT keeps
    // the indexing below in range.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(vertices[4].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(vertices[8].color, (Color32{255, 255, 255, 255}));
}

TEST_F(TextTest, NamedColoursAndQuadPlaces) {
    Text* named =
        MakeText("a<color=blue>b</color><color=orange>c</color><color=nocolour>d</color>", {800, 100});
    const auto& vertices = named->GetMesh().GetVertices();
    EXPECT_EQ(vertices[4].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(vertices[8].color, (Color32{255, 165, 0, 255}));
    // Four letters alone would give exactly 16 vertices.
    EXPECT_GT(vertices.size(), 16u);  // an unknown name stays as text

    // A quad tag takes size x width units on its line and adds one invisible quad there.
    Text* quad = MakeText("ab<quad name=gem size=50 width=1.5 />c", {800, 100});
    Text* plain = MakeText("abc", {800, 100});
    EXPECT_FLOAT_EQ(quad->GetPreferredWidth(), plain->GetPreferredWidth() + 75.0f);
    const auto& quadVertices = quad->GetMesh().GetVertices();
    // The quads are a, b, the tag and c, so the tag owns vertices 8 to 11. From 8 to 9 runs its
    // height of 50, and 10 lies 50 x 1.5 = 75 units to the right of 8.
    ASSERT_EQ(quadVertices.size(), 16u);
    EXPECT_EQ(quadVertices[8].color.a, 0);
    EXPECT_FLOAT_EQ(quadVertices[10].position.x - quadVertices[8].position.x, 75.0f);
    EXPECT_FLOAT_EQ(quadVertices[9].position.y - quadVertices[8].position.y, 50.0f);
    // Without a size it takes the font's.
    Text* sized = MakeText("<quad name=gem />", {800, 100}, 40);
    EXPECT_FLOAT_EQ(sized->GetPreferredWidth(), 40.0f);
    // The four are a, b, c and the quad tag; the space, the line break and the bold tags make
    // none.
    EXPECT_EQ(TextGenerator::CountQuads("a b\n<b>c</b><quad size=9 />", sized->GetGenerationSettings()), 4);
    // A malformed quad tag stays as text.
    Text* broken = MakeText("<quad size=big />", {800, 100});
    EXPECT_GT(broken->GetMesh().GetCurrentVertCount(), 4);
}

TEST_F(TextTest, WrapsAtWordsAndTruncatesLines) {
    Text* text = MakeText("one two three four five six seven", {200, 1000});
    float lineHeight = Font::GetDefault()->GetLineHeight(FontStyle::Normal, 40);
    float height = text->GetPreferredHeight();
    // Together with the whole-multiple check below, this means at least three lines.
    EXPECT_GT(height, 2.5f * lineHeight);
    EXPECT_FLOAT_EQ(std::fmod(height, lineHeight), 0.0f);
    auto [lo, hi] = XExtent(*text);
    // The 4 units of slack allow for glyph shapes that reach a little past their advance.
    EXPECT_GE(lo, -100.0f - 4.0f);
    EXPECT_LE(hi, 100.0f + 4.0f);

    // Room for one and a half lines: only the first line is drawn.
    text->GetRectTransform().SetSizeDelta({200, lineHeight * 1.5f});
    std::size_t quads = text->GetMesh().GetVertices().size() / 4;
    // Truncation drops a line that does not fit whole, and spaces make no quads, so 3 + 3 letters
    // remain.
    EXPECT_EQ(quads, 6u);  // "one two"
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text->GetMesh().GetVertices().size() / 4, 27u);  // every letter

    // Without wrapping everything stays on one line.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), lineHeight);
    // An explicit break starts a line; a lone long word is cut where it overflows.
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetText("a\nb");
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 2 * lineHeight);
    text->SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_GE(text->GetPreferredHeight(), 2 * lineHeight);
}

// The fit counts the glyphs truncation drops and bounds those that spill out of the rect.
TEST_F(TextTest, FitTellsDroppedAndSpilledGlyphs) {
    Text* text = MakeText("one two three", {800, 200});
    // The count is 3 + 3 + 5 letters, without the spaces. The result is held as a copy, so it is
    // read again after each change.
    TextFit fit = text->GetFit();
    EXPECT_EQ(fit.glyphs, 11);
    EXPECT_EQ(fit.drawn, 11);
    const Rect box = text->GetRectTransform().GetRect();
    EXPECT_GE(fit.bounds.XMin(), box.XMin());
    EXPECT_LE(fit.bounds.XMax(), box.XMax());

    const float lineHeight = Font::GetDefault()->GetLineHeight(FontStyle::Normal, 40);
    text->GetRectTransform().SetSizeDelta({120, lineHeight * 1.5f});
    fit = text->GetFit();
    EXPECT_EQ(fit.glyphs, 11);
    EXPECT_EQ(fit.drawn, 3) << "only \"one\" is left";

    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    fit = text->GetFit();
    // Without wrapping, the words share one line that fits the height, so nothing is dropped and
    // the bounds report the spill past 120 instead.
    EXPECT_EQ(fit.drawn, 11);
    EXPECT_GT(fit.bounds.width, 120.0f);

    text->SetText("");
    EXPECT_EQ(text->GetFit().glyphs, 0);
    EXPECT_EQ(text->GetFit().drawn, 0);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRect) {
    Text* text = MakeText("Hi", {400, 200});
    text->SetAlignment(TextAnchor::UpperLeft);
    auto [leftLo, leftHi] = XExtent(*text);
    EXPECT_NEAR(leftLo, -200.0f, 4.0f);
    text->SetAlignment(TextAnchor::MiddleRight);
    auto [rightLo, rightHi] = XExtent(*text);
    EXPECT_NEAR(rightHi, 200.0f, 4.0f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto [centerLo, centerHi] = XExtent(*text);
    // The rect is centred on x = 0, so the two ends of a centred line cancel out.
    EXPECT_NEAR(centerLo + centerHi, 0.0f, 4.0f);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text* text = MakeText("Best fit text", {200, 60});
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(60);
    // Taken after the best-fit range is set, so the copy carries the limits of 10 and 60 into
    // GetFittedSize.
    TextGenerationSettings settings = text->GetGenerationSettings();
    int size = TextGenerator::GetFittedSize(text->GetText(), settings, {200, 60});
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 60);
    Font* font = Font::GetDefault();
    settings.fontSize = size;
    settings.horizontalOverflow = HorizontalWrapMode::Wrap;
    float lines = TextGenerator::GetPreferredHeight(text->GetText(), settings, 200) /
                  font->GetLineHeight(FontStyle::Normal, size);
    // The line height cancels out, so this compares the preferred height itself with the 60 units
    // available.
    EXPECT_LE(lines * font->GetLineHeight(FontStyle::Normal, size), 60.0f);
    settings.fontSize = size + 1;
    // One size up no longer fits, which makes the returned size the largest that does.
    EXPECT_GT(TextGenerator::GetPreferredHeight(text->GetText(), settings, 200), 60.0f);
}

}  // namespace
