/*
 * Lays text out in stages: Parse decodes the bytes and applies tags to get styled glyphs, Break
 * cuts these into lines, and Populate places the lines in the rect and emits one quad per drawn
 * glyph. The preferred sizes and the best-fit search run the same Parse and Break, so measuring
 * and drawing agree on line breaks for equal size and width. A line is a range of indices, valid
 * for the glyph vector it was broken from. No state is kept here between calls, but asking the
 * font for glyph images may grow its atlas.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace Engine {

namespace {

// Decodes one UTF-8 sequence at i (advancing it); malformed bytes read as U+FFFD.
char32_t DecodeUtf8(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    // The high bits of the lead byte give the number of bytes that follow: 0xE2 >> 4 is 0xE, so
    // two. A stray continuation byte such as 0x80 matches no case and gives -1.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // Rejects a sequence cut off by the end of the text: with size 5, i 3 and two bytes to follow,
    // 3 + 2 >= 5. One byte is skipped, so decoding resumes at the next.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the payload bits of the lead: 5, 4 or 3 of them for one, two or three following bytes.
    // E2 82 AC gives 0x2, then 0x82, then 0x20AC, the euro sign.
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<std::size_t>(k));
        // Steps over the lead alone, so the byte that broke the sequence is decoded in its own
        // right: 0xC3 followed by "A" gives U+FFFD and then "A".
        if ((next & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return value;
}

std::optional<Color32> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so a six-digit colour is opaque.
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < hex.size() / 2; ++k) {
        unsigned value = 0;
        for (char c : hex.substr(k * 2, 2)) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            // Two digits make one channel: "a5" is 10 * 16 + 5 = 165.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        parts[k] = static_cast<std::uint8_t>(value);
    }
    return Color32{parts[0], parts[1], parts[2], parts[3]};
}

// A colour tag's value: "#RRGGBB", "#RRGGBBAA" or one of the common colour names.
std::optional<Color32> ParseColorValue(std::string_view value) {
    if (value.starts_with('#')) {
        return ParseHexColor(value.substr(1));
    }
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"aqua", "00ffff"},   {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},
        {"cyan", "00ffff"},   {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},
        {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"},
        {"maroon", "800000"}, {"navy", "000080"},      {"olive", "808000"},   {"orange", "ffa500"},
        {"purple", "800080"}, {"red", "ff0000"},       {"silver", "c0c0c0"},  {"teal", "008080"},
        {"white", "ffffff"},  {"yellow", "ffff00"}};
    for (const auto& [name, hex] : kNames) {
        // The match is exact and case-sensitive; "Red" finds nothing and its tag is then shown as
        // text.
        if (value == name) {
            return ParseHexColor(hex);
        }
    }
    return std::nullopt;
}

// A number with an optional trailing "%" (read as the number alone); none when it is not one.
std::optional<float> ParseNumber(std::string_view text) {
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    }
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12px" stops at the "p" and is refused, as is a negative
    // number.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The attributes of a quad tag (after "quad"): its width factor (x) and size (y; 0 when not given,
// for the font size); none when an attribute is malformed.
std::optional<Vector2> ParseQuad(std::string_view attributes) {
    Vector2 box{1.0f, 0.0f};
    std::size_t at = 0;
    while (at < attributes.size()) {
        std::size_t end = attributes.find(' ', at);
        std::string_view part = attributes.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? attributes.size() : end + 1;
        // Repeated spaces give empty parts, and a lone "/" is the end of a self-closing tag;
        // neither is an attribute.
        if (part.empty() || part == "/") {
            continue;
        }
        // The closing slash may touch the last value, as in "width=2/".
        if (part.ends_with('/')) {
            part.remove_suffix(1);
        }
        std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view key = part.substr(0, equals);
        std::string_view value = part.substr(equals + 1);
        // Other keys are passed over, so an unknown attribute does not spoil the tag as long as it
        // has an "=".
        if (key == "size" || key == "width") {
            std::optional<float> number = ParseNumber(value);
            if (!number) {
                return std::nullopt;
            }
            (key == "size" ? box.y : box.x) = *number;
        }
    }
    return box;
}

FontStyle Combine(FontStyle base, int bold, int italic) {
    // The style is a bit mask, 1 for bold and 2 for italic. Tags add to the label's own style and
    // cannot take it away.
    int bits = static_cast<int>(base) | (bold > 0 ? 1 : 0) | (italic > 0 ? 2 : 0);
    return static_cast<FontStyle>(bits);
}

}  // namespace

// Applies one tag, given without its angle brackets, to the running colour stack and style depths.
// On false nothing has been changed, and Parse shows the tag as ordinary characters.
bool TextGenerator::ParseTag(std::string_view tag, std::vector<Color32>& colors, int& bold, int& italic,
                             std::optional<Glyph>& quad) {
    if (tag == "b") {
        ++bold;
    } else if (tag == "/b") {
        // Depths are counted so that nested tags close one by one; the floor at zero keeps a stray
        // closing tag from cancelling a later opening one.
        bold = std::max(0, bold - 1);
    } else if (tag == "i") {
        ++italic;
    } else if (tag == "/i") {
        italic = std::max(0, italic - 1);
    } else if (tag == "/color") {
        // The first entry is the label's own colour and has to stay, since the stack's front and
        // back are read without a check for emptiness.
        if (colors.size() > 1) {
            colors.pop_back();
        }
    } else if (tag.starts_with("color=")) {
        std::optional<Color32> color = ParseColorValue(tag.substr(6));
        if (!color) {
            return false;
        }
        // Scales the tag's alpha by the label's, with rounding: 255 under a label alpha of 128
        // stays 128. Using the front and not the back keeps nested colours from fading one another
        // further.
        color->a = static_cast<std::uint8_t>((color->a * colors.front().a + 127) / 255);
        colors.push_back(*color);
    } else if (tag.starts_with("quad ") || tag == "quad" || tag == "quad/") {
        std::optional<Vector2> box = ParseQuad(tag.substr(4));
        if (!box) {
            return false;
        }
        // The glyph is an invisible placeholder. Its width is still a factor here and its height
        // may be 0; Parse turns both into sizes.
        quad = Glyph{U'\uFFFC', FontStyle::Normal, Color32{0, 0, 0, 0}, box->x, box->y};
    } else {
        return false;
    }
    return true;
}

std::vector<TextGenerator::Glyph> TextGenerator::Parse(const std::string& text,
                                                       const TextGenerationSettings& settings) {
    std::vector<Glyph> glyphs;
    Color32 base = Color32::FromColor(settings.color);
    std::vector<Color32> colors{base};
    int bold = 0, italic = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (settings.richText && text[i] == '<') {
            // Without a closing ">" the tag is empty and the "<" is decoded as a plain character,
            // so "a < b" survives.
            std::size_t close = text.find('>', i);
            std::string_view tag = close == std::string::npos
                                       ? std::string_view{}
                                       : std::string_view(text).substr(i + 1, close - i - 1);
            std::optional<Glyph> quad;
            if (!tag.empty() && ParseTag(tag, colors, bold, italic, quad)) {
                if (quad) {
                    // The height has to be settled first, because the width is a multiple of it:
                    // size 20 with width 1.5 gives 30. A positive height is also what marks a
                    // glyph as a quad later on.
                    if (quad->quadHeight <= 0) {
                        quad->quadHeight = static_cast<float>(settings.fontSize);
                    }
                    quad->quadWidth *= quad->quadHeight;
                    glyphs.push_back(*quad);
                }
                i = close + 1;
                continue;
            }
        }
        char32_t codepoint = DecodeUtf8(text, i);
        // Dropping the carriage return makes "\r\n" count as one line break.
        if (codepoint == U'\r') {
            continue;
        }
        glyphs.push_back(Glyph{codepoint, Combine(settings.fontStyle, bold, italic), colors.back()});
    }
    return glyphs;
}

// A quad carries its own width, the same at whatever size is asked for; other glyphs take the
// font's advance at that size.
float TextGenerator::Width(const Glyph& glyph, Font& font, int size) {
    return glyph.quadHeight > 0 ? glyph.quadWidth : font.GetGlyph(glyph.style, size, glyph.codepoint).advance;
}

float TextGenerator::Advance(const std::vector<Glyph>& glyphs, std::size_t index, Font& font, int size) {
    const Glyph& glyph = glyphs[index];
    float advance = Width(glyph, font, size);
    // Kerning applies between neighbours of one style; a newline before the glyph is no neighbour
    // on the line.
    if (index > 0 && glyphs[index - 1].style == glyph.style && glyphs[index - 1].codepoint != U'\n') {
        advance += font.GetKerning(glyph.style, size, glyphs[index - 1].codepoint, glyph.codepoint);
    }
    return advance;
}

// Fills lines greedily in one pass. A negative maxWidth leaves newlines as the sole breaks. The
// resulting ranges leave out the newline or the space at which a line was cut.
std::vector<TextGenerator::Line> TextGenerator::Break(const std::vector<Glyph>& glyphs, Font& font, int size,
                                                      float maxWidth) {
    std::vector<Line> lines;
    // Empty text has no lines and so no height, whereas a single newline gives two empty lines.
    if (glyphs.empty()) {
        return lines;
    }
    auto measure = [&](std::size_t begin, std::size_t end) {
        // Trailing spaces do not count towards the width, so centred and right-aligned lines are
        // placed by what is seen.
        while (end > begin && glyphs[end - 1].codepoint == U' ') {
            --end;
        }
        float width = 0;
        for (std::size_t k = begin; k < end; ++k) {
            // The first glyph of a line is not kerned against the last one of the line before.
            width += k == begin ? Width(glyphs[k], font, size) : Advance(glyphs, k, font, size);
        }
        return width;
    };
    std::size_t start = 0;
    std::size_t lastSpace = std::string::npos;
    float x = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        char32_t c = glyphs[i].codepoint;
        if (c == U'\n') {
            lines.push_back(Line{start, i, measure(start, i)});
            start = i + 1;
            lastSpace = std::string::npos;
            x = 0;
            continue;
        }
        float advance = i == start ? Width(glyphs[i], font, size) : Advance(glyphs, i, font, size);
        // A space does not force a break. Requiring i > start gives every wrapped line at least
        // one glyph, even one wider than the limit, so the pass moves on. The small tolerance
        // keeps text from wrapping at its own measured width through float error.
        if (maxWidth >= 0 && c != U' ' && i > start && x + advance > maxWidth + 0.01f) {
            // Cuts at the last space, or right before this glyph when the word fills the line.
            // With glyphs 10 wide and a limit of 40, "aa bb" overflows at the second "b": the line
            // is "aa", the space is dropped and the next line starts at index 3.
            std::size_t cut = lastSpace != std::string::npos && lastSpace > start ? lastSpace : i;
            lines.push_back(Line{start, cut, measure(start, cut)});
            start = cut == i ? i : cut + 1;
            lastSpace = std::string::npos;
            // The pass does not go back, so the glyphs carried over to the new line, this one
            // included, are measured here: 20 for "bb" in the same example.
            x = measure(start, i + 1);
            continue;
        }
        if (c == U' ') {
            lastSpace = i;
        }
        x += advance;
    }
    // The rest is the last line; after a final newline it is an empty one that still takes up
    // height.
    lines.push_back(Line{start, glyphs.size(), measure(start, glyphs.size())});
    return lines;
}

float TextGenerator::LineHeight(const TextGenerationSettings& settings, int size) {
    // Uses the label's base style, so bold or italic tags do not change the line distance. The
    // font must not be null; callers check it first.
    return settings.font->GetLineHeight(settings.fontStyle, size) * settings.lineSpacing;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) {
        return 0;
    }
    float width = 0;
    for (const Line& line : Break(Parse(text, settings), *settings.font, settings.fontSize, -1.0f)) {
        width = std::max(width, line.width);
    }
    return width;
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings,
                                        float width) {
    if (settings.font == nullptr) {
        return 0;
    }
    // Counts lines at the set font size; best fit plays no part in the preferred size.
    std::size_t count = Break(Parse(text, settings), *settings.font, settings.fontSize, width).size();
    return static_cast<float>(count) * LineHeight(settings, settings.fontSize);
}

int TextGenerator::GetFittedSize(const std::string& text, const TextGenerationSettings& settings,
                                 Vector2 extents) {
    if (!settings.bestFit || settings.font == nullptr) {
        return settings.fontSize;
    }
    std::vector<Glyph> glyphs = Parse(text, settings);
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Breaks the glyphs anew for each size tried, as the line count changes with it. The width is
    // tested even when wrapping, since one glyph can be wider than the rect.
    auto fits = [&](int size) {
        std::vector<Line> lines = Break(glyphs, *settings.font, size, wrap ? extents.x : -1.0f);
        float widest = 0;
        for (const Line& line : lines) {
            widest = std::max(widest, line.width);
        }
        return static_cast<float>(lines.size()) * LineHeight(settings, size) <= extents.y + 0.01f &&
               widest <= extents.x + 0.01f;
    };
    // Keeps the search range valid: sizes start at 1, and a maximum below the minimum is raised to
    // it.
    int low = std::max(1, settings.minSize), high = std::max(low, settings.maxSize);
    // When even the smallest size is too large it is used anyway, and the search below can rely on
    // low fitting.
    if (!fits(low)) {
        return low;
    }
    while (low < high) {
        // Rounds up so that the range shrinks each time: with 10 and 11 left, rounding down would
        // try 10, keep low at 10 and loop forever.
        int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings, Rect rect,
                             VertexHelper& vertices) {
    Font* font = settings.font;
    if (font == nullptr) {
        return;
    }
    int size = GetFittedSize(text, settings, rect.Size());
    std::vector<Glyph> glyphs = Parse(text, settings);
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Line> lines = Break(glyphs, *font, size, wrap ? rect.width : -1.0f);
    float lineHeight = LineHeight(settings, size);
    std::size_t visible = lines.size();
    // Whole lines are dropped: a height of 50 with lines of 20 shows two. The test for a positive
    // line height avoids dividing by zero.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        visible = std::min(visible, static_cast<std::size_t>(std::floor((rect.height + 0.01f) / lineHeight)));
    }
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so row 1 and
    // column 2.
    int row = static_cast<int>(settings.alignment) / 3;
    int column = static_cast<int>(settings.alignment) % 3;
    // Counts the visible lines alone, so truncated text is aligned by what remains. With y
    // pointing up, a block of 40 in the middle of a rect from 0 to 100 has its top at 100 - 30 =
    // 70.
    float block = static_cast<float>(visible) * lineHeight;
    float top = row == 0   ? rect.YMax()
                : row == 1 ? rect.YMax() - (rect.height - block) * 0.5f
                           : rect.YMin() + block;
    Texture2D* atlas = font->GetAtlas();
    for (std::size_t n = 0; n < visible; ++n) {
        const Line& line = lines[n];
        float pen = column == 0   ? rect.XMin()
                    : column == 1 ? rect.XMin() + (rect.width - line.width) * 0.5f
                                  : rect.XMax() - line.width;
        // Each line starts on a whole unit; fractional advances may move later glyphs off it.
        pen = std::round(pen);
        float lineTop = top - static_cast<float>(n) * lineHeight;
        // Splits the spare line height evenly above and below: a line top of 100, line height 24,
        // font height 20 and ascent 15 give 100 - 2 - 15 = 83.
        float baseline =
            std::round(lineTop - (lineHeight - font->GetHeight(settings.fontStyle, size)) * 0.5f -
                       font->GetAscent(settings.fontStyle, size));
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Glyph& glyph = glyphs[k];
            // The kerning has to match the one in Advance, or the drawn line would differ from its
            // measured width. No newline check is needed, as Break keeps newlines out of the
            // ranges.
            if (k > line.begin && glyphs[k - 1].style == glyph.style) {
                pen += font->GetKerning(glyph.style, size, glyphs[k - 1].codepoint, glyph.codepoint);
            }
            GlyphImage image;
            if (glyph.quadHeight > 0) {
                AddQuadPlace(vertices, pen, baseline, glyph);
            } else if (glyph.codepoint != U' ' &&
                       font->GetGlyphImage(glyph.style, size, glyph.codepoint, image)) {
                // Fetching the image may have grown the atlas, so its size is read after that call
                // and again for each glyph.
                atlas = font->GetAtlas();
                auto width = static_cast<float>(atlas->GetWidth());
                auto height = static_cast<float>(atlas->GetHeight());
                float left = pen + image.offsetX, upper = baseline + image.top;
                float right = left + static_cast<float>(image.width),
                      lower = upper - static_cast<float>(image.height);
                float u0 = static_cast<float>(image.x) / width,
                      u1 = static_cast<float>(image.x + image.width) / width;
                // Image rows count from the top and v from the bottom: in an atlas 256 high, an
                // image at y 0 with height 64 spans v from 0.75 to 1.
                float v1 = 1.0f - static_cast<float>(image.y) / height;
                float v0 = 1.0f - static_cast<float>(image.y + image.height) / height;
                vertices.AddUIVertexQuad({UIVertex{{left, lower, 0}, glyph.color, {u0, v0}, {0, 0}},
                                          UIVertex{{left, upper, 0}, glyph.color, {u0, v1}, {0, 1}},
                                          UIVertex{{right, upper, 0}, glyph.color, {u1, v1}, {1, 1}},
                                          UIVertex{{right, lower, 0}, glyph.color, {u1, v0}, {1, 0}}});
            }
            // Spaces, quads and glyphs without an image move the pen as well.
            pen += Width(glyph, *font, size);
        }
    }
}

// Reserves the place of a quad tag, standing on the baseline, with four corners in the same order
// as a glyph's. The corners are transparent and share one atlas UV; the second coordinate pair
// still runs from 0 to 1 across the box.
void TextGenerator::AddQuadPlace(VertexHelper& vertices, float pen, float baseline, const Glyph& glyph) {
    float right = pen + glyph.quadWidth, upper = baseline + glyph.quadHeight;
    vertices.AddUIVertexQuad({UIVertex{{pen, baseline, 0}, glyph.color, {0, 0}, {0, 0}},
                              UIVertex{{pen, upper, 0}, glyph.color, {0, 0}, {0, 1}},
                              UIVertex{{right, upper, 0}, glyph.color, {0, 0}, {1, 1}},
                              UIVertex{{right, baseline, 0}, glyph.color, {0, 0}, {1, 0}}});
}

// Counts the quads the text would give if no line were cut off. The conditions mirror those in
// Populate and have to change together with them, or the two counts in Fit stop being comparable.
int TextGenerator::CountQuads(const std::string& text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) {
        return 0;
    }
    int count = 0;
    GlyphImage image;
    for (const Glyph& glyph : Parse(text, settings)) {
        if (glyph.quadHeight > 0 ||
            (glyph.codepoint != U' ' && glyph.codepoint != U'\n' &&
             settings.font->GetGlyphImage(glyph.style, settings.fontSize, glyph.codepoint, image))) {
            ++count;
        }
    }
    return count;
}

// Lays the text out into a temporary mesh and measures the result, so the bounds come from the
// real quads, reserved quad places included.
TextFit TextGenerator::Fit(const std::string& text, const TextGenerationSettings& settings, Rect rect) {
    VertexHelper vertices;
    Populate(text, settings, rect, vertices);
    TextFit fit;
    fit.glyphs = CountQuads(text, settings);
    const std::vector<UIVertex>& corners = vertices.GetVertices();
    // Each quad adds four corners. Fewer drawn than counted points to lines removed by vertical
    // truncation.
    fit.drawn = static_cast<int>(corners.size() / 4);
    if (corners.empty()) {
        return fit;
    }
    // Starts from a real corner and not from zero, which would stretch the bounds to the origin
    // for text lying away from it.
    float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
    for (const UIVertex& corner : corners) {
        x0 = std::min(x0, corner.position.x);
        x1 = std::max(x1, corner.position.x);
        y0 = std::min(y0, corner.position.y);
        y1 = std::max(y1, corner.position.y);
    }
    fit.bounds = Rect::MinMax(x0, y0, x1, y1);
    return fit;
}

}  // namespace Engine
