#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// How a text is laid out.
struct TextGenerationSettings {
    Font* font = nullptr;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color color = Color::White();
};

// Where a text's glyphs land in a rect: how many it has, how many are drawn (truncation drops
// lines) and the bounds of the drawn ones (empty when none is drawn).
struct TextFit {
    int glyphs = 0;
    int drawn = 0;
    Rect bounds;
};

// Lays text out in a rect: UTF-8, line breaks, word wrap, alignment, line spacing, truncation,
// best fit and the tags <b>, <i>, <color=#RRGGBB[AA]> or <color=name> (the common colour names)
// and <quad size=S width=W /> (unknown tags stay as text). A quad tag takes S x W units on its
// line and adds one invisible quad, a place for an inline image. Sizes are font pixels at the
// font size in UI units, so results do not depend on the screen.
class TextGenerator {
public:
    // The width of the longest line without wrapping.
    static float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    // The height of the lines when wrapped at the width (no wrap when the width is negative).
    static float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings,
                                    float width);
    // The size best fit settles on for the rect (the font size without best fit).
    static int GetFittedSize(const std::string& text, const TextGenerationSettings& settings,
                             Vector2 extents);
    // Adds one quad per drawn glyph for the rect, with the atlas coordinates of the font.
    static void Populate(const std::string& text, const TextGenerationSettings& settings, Rect rect,
                         VertexHelper& vertices);
    // How many quads Populate adds for the text when nothing is cut off (every glyph but spaces and
    // line breaks, quad tags included).
    static int CountQuads(const std::string& text, const TextGenerationSettings& settings);
    // How the text fits the rect as Populate lays it out.
    static TextFit Fit(const std::string& text, const TextGenerationSettings& settings, Rect rect);

private:
    struct Glyph {
        char32_t codepoint;
        FontStyle style;
        Color32 color;
        // A quad tag's advance and height; 0 for a glyph of the font.
        float quadWidth = 0;
        float quadHeight = 0;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    static std::vector<Glyph> Parse(const std::string& text, const TextGenerationSettings& settings);
    // The glyph of a tag that Parse understands, or none; `colors` is the colour stack.
    static bool ParseTag(std::string_view tag, std::vector<Color32>& colors, int& bold, int& italic,
                         std::optional<Glyph>& quad);
    // The pen's move past the glyph alone (no kerning).
    static float Width(const Glyph& glyph, Font& font, int size);
    // The invisible quad of a quad tag, standing on the baseline at the pen.
    static void AddQuadPlace(VertexHelper& vertices, float pen, float baseline, const Glyph& glyph);
    static std::vector<Line> Break(const std::vector<Glyph>& glyphs, Font& font, int size, float maxWidth);
    static float Advance(const std::vector<Glyph>& glyphs, std::size_t index, Font& font, int size);
    static float LineHeight(const TextGenerationSettings& settings, int size);
};

}  // namespace Engine
