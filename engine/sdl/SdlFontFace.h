#pragma once

#include <memory>
#include <string>

#include "engine/ui/FontStyle.h"
#include "engine/ui/IFontFace.h"

struct _TTF_Font;

namespace Engine {

// One SDL_ttf font at one size, hinted lightly, with its synthetic style set.
class SdlFontFace final : public IFontFace {
public:
    // Takes an opened font; null with SDL's reason in error when there is none.
    static std::unique_ptr<IFontFace> Adopt(_TTF_Font* font, FontStyle synthetic, std::string& error);
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    bool HasGlyph(char32_t codepoint) override;
    bool GetGlyphMetrics(char32_t codepoint, int& advance, int& minX) override;
    int GetKerning(char32_t previous, char32_t codepoint) override;
    int GetAscent() override;
    int GetHeight() override;
    int GetLineSkip() override;
    bool RenderGlyph(char32_t codepoint, GlyphBitmap& out) override;

private:
    explicit SdlFontFace(_TTF_Font* font) : m_Font(font) {}

    _TTF_Font* m_Font;
};

}  // namespace Engine
