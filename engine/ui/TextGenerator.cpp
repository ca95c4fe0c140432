#include "engine/ui/TextGenerator.h"

#include <algorithm>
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
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return U'\uFFFD';
    }
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + static_cast<std::size_t>(k));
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
            value = value * 16 + static_cast<unsigned>(digit);
        }
        parts[k] = static_cast<std::uint8_t>(value);
    }
    return Color32{parts[0], parts[1], parts[2], parts[3]};
}

FontStyle Combine(FontStyle base, int bold, int italic) {
    int bits = static_cast<int>(base) | (bold > 0 ? 1 : 0) | (italic > 0 ? 2 : 0);
    return static_cast<FontStyle>(bits);
}

}  // namespace

std::vector<TextGenerator::Glyph> TextGenerator::Parse(const std::string& text,
                                                       const TextGenerationSettings& settings) {
    std::vector<Glyph> glyphs;
    Color32 base = Color32::FromColor(settings.color);
    std::vector<Color32> colors{base};
    int bold = 0, italic = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (settings.richText && text[i] == '<') {
            std::size_t close = text.find('>', i);
            std::string_view tag = close == std::string::npos
                                       ? std::string_view{}
                                       : std::string_view(text).substr(i + 1, close - i - 1);
            bool handled = true;
            if (tag == "b") {
                ++bold;
            } else if (tag == "/b") {
                bold = std::max(0, bold - 1);
            } else if (tag == "i") {
                ++italic;
            } else if (tag == "/i") {
                italic = std::max(0, italic - 1);
            } else if (tag == "/color") {
                if (colors.size() > 1) {
                    colors.pop_back();
                }
            } else if (tag.starts_with("color=#") && ParseHexColor(tag.substr(7))) {
                Color32 c = *ParseHexColor(tag.substr(7));
                c.a = static_cast<std::uint8_t>((c.a * base.a + 127) / 255);
                colors.push_back(c);
            } else {
                handled = false;
            }
            if (handled) {
                i = close + 1;
                continue;
            }
        }
        char32_t codepoint = DecodeUtf8(text, i);
        if (codepoint == U'\r') {
            continue;
        }
        glyphs.push_back(Glyph{codepoint, Combine(settings.fontStyle, bold, italic), colors.back()});
    }
    return glyphs;
}

float TextGenerator::Advance(const std::vector<Glyph>& glyphs, std::size_t index, Font& font, int size) {
    const Glyph& glyph = glyphs[index];
    float advance = font.GetGlyph(glyph.style, size, glyph.codepoint).advance;
    if (index > 0 && glyphs[index - 1].style == glyph.style && glyphs[index - 1].codepoint != U'\n') {
        advance += font.GetKerning(glyph.style, size, glyphs[index - 1].codepoint, glyph.codepoint);
    }
    return advance;
}

std::vector<TextGenerator::Line> TextGenerator::Break(const std::vector<Glyph>& glyphs, Font& font, int size,
                                                      float maxWidth) {
    std::vector<Line> lines;
    if (glyphs.empty()) {
        return lines;
    }
    auto measure = [&](std::size_t begin, std::size_t end) {
        while (end > begin && glyphs[end - 1].codepoint == U' ') {
            --end;
        }
        float width = 0;
        for (std::size_t k = begin; k < end; ++k) {
            width += k == begin ? font.GetGlyph(glyphs[k].style, size, glyphs[k].codepoint).advance
                                : Advance(glyphs, k, font, size);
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
        float advance =
            i == start ? font.GetGlyph(glyphs[i].style, size, c).advance : Advance(glyphs, i, font, size);
        if (maxWidth >= 0 && c != U' ' && i > start && x + advance > maxWidth + 0.01f) {
            std::size_t cut = lastSpace != std::string::npos && lastSpace > start ? lastSpace : i;
            lines.push_back(Line{start, cut, measure(start, cut)});
            start = cut == i ? i : cut + 1;
            lastSpace = std::string::npos;
            x = measure(start, i + 1);
            continue;
        }
        if (c == U' ') {
            lastSpace = i;
        }
        x += advance;
    }
    lines.push_back(Line{start, glyphs.size(), measure(start, glyphs.size())});
    return lines;
}

float TextGenerator::LineHeight(const TextGenerationSettings& settings, int size) {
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
    auto fits = [&](int size) {
        std::vector<Line> lines = Break(glyphs, *settings.font, size, wrap ? extents.x : -1.0f);
        float widest = 0;
        for (const Line& line : lines) {
            widest = std::max(widest, line.width);
        }
        return static_cast<float>(lines.size()) * LineHeight(settings, size) <= extents.y + 0.01f &&
               widest <= extents.x + 0.01f;
    };
    int low = std::max(1, settings.minSize), high = std::max(low, settings.maxSize);
    if (!fits(low)) {
        return low;
    }
    while (low < high) {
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
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        visible = std::min(visible, static_cast<std::size_t>(std::floor((rect.height + 0.01f) / lineHeight)));
    }
    int row = static_cast<int>(settings.alignment) / 3;
    int column = static_cast<int>(settings.alignment) % 3;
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
        pen = std::round(pen);
        float lineTop = top - static_cast<float>(n) * lineHeight;
        float baseline =
            std::round(lineTop - (lineHeight - font->GetHeight(settings.fontStyle, size)) * 0.5f -
                       font->GetAscent(settings.fontStyle, size));
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Glyph& glyph = glyphs[k];
            if (k > line.begin && glyphs[k - 1].style == glyph.style) {
                pen += font->GetKerning(glyph.style, size, glyphs[k - 1].codepoint, glyph.codepoint);
            }
            GlyphImage image;
            if (glyph.codepoint != U' ' && font->GetGlyphImage(glyph.style, size, glyph.codepoint, image)) {
                atlas = font->GetAtlas();
                auto width = static_cast<float>(atlas->GetWidth());
                auto height = static_cast<float>(atlas->GetHeight());
                float left = pen + image.offsetX, upper = baseline + image.top;
                float right = left + static_cast<float>(image.width),
                      lower = upper - static_cast<float>(image.height);
                float u0 = static_cast<float>(image.x) / width,
                      u1 = static_cast<float>(image.x + image.width) / width;
                float v1 = 1.0f - static_cast<float>(image.y) / height;
                float v0 = 1.0f - static_cast<float>(image.y + image.height) / height;
                vertices.AddUIVertexQuad({UIVertex{{left, lower, 0}, glyph.color, {u0, v0}, {0, 0}},
                                          UIVertex{{left, upper, 0}, glyph.color, {u0, v1}, {0, 1}},
                                          UIVertex{{right, upper, 0}, glyph.color, {u1, v1}, {1, 1}},
                                          UIVertex{{right, lower, 0}, glyph.color, {u1, v0}, {1, 0}}});
            }
            pen += font->GetGlyph(glyph.style, size, glyph.codepoint).advance;
        }
    }
}

}  // namespace Engine
