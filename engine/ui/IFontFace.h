#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A glyph drawn as coverage: one alpha byte a pixel, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// One font opened by a rasteriser at one pixel size and style. Measurements are in pixels.
class IFontFace {
public:
    virtual ~IFontFace() = default;

    virtual bool HasGlyph(char32_t codepoint) = 0;
    // The glyph's advance and left bearing; false when it cannot be measured.
    virtual bool GetGlyphMetrics(char32_t codepoint, int& advance, int& minX) = 0;
    virtual int GetKerning(char32_t previous, char32_t codepoint) = 0;
    virtual int GetAscent() = 0;
    virtual int GetHeight() = 0;
    virtual int GetLineSkip() = 0;
    // Draws the glyph (the cell from the ascent down, as wide as it spans); false when it cannot.
    virtual bool RenderGlyph(char32_t codepoint, GlyphBitmap& out) = 0;
};

}  // namespace Engine
