/*
 * Wraps an opened SDL_ttf font to answer glyph metrics and to render glyphs as plain alpha maps.
 * Adopt sets the style and hinting before anything is measured, since both can change the results.
 * The face then owns the font and closes it when destroyed.
 */
#include "engine/sdl/SdlFontFace.h"

#include <SDL_ttf.h>

namespace Engine {

std::unique_ptr<IFontFace> SdlFontFace::Adopt(TTF_Font* font, FontStyle synthetic, std::string& error) {
    if (font == nullptr) {
        error = TTF_GetError();
        return nullptr;
    }
    // Bit 1 stands for bold and bit 2 for italic, so a value of 3 sets both.
    const int style = static_cast<int>(synthetic);
    TTF_SetFontStyle(font, (style & 1 ? TTF_STYLE_BOLD : 0) | (style & 2 ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::unique_ptr<IFontFace>(new SdlFontFace(font));
}

SdlFontFace::~SdlFontFace() {
    TTF_CloseFont(m_Font);
}

bool SdlFontFace::HasGlyph(char32_t codepoint) {
    return TTF_GlyphIsProvided32(m_Font, codepoint) != 0;
}

bool SdlFontFace::GetGlyphMetrics(char32_t codepoint, int& advance, int& minX) {
    int maxX = 0, minY = 0, maxY = 0;
    return TTF_GlyphMetrics32(m_Font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0;
}

int SdlFontFace::GetKerning(char32_t previous, char32_t codepoint) {
    return TTF_GetFontKerningSizeGlyphs32(m_Font, previous, codepoint);
}

int SdlFontFace::GetAscent() {
    return TTF_FontAscent(m_Font);
}

int SdlFontFace::GetHeight() {
    return TTF_FontHeight(m_Font);
}

int SdlFontFace::GetLineSkip() {
    return TTF_FontLineSkip(m_Font);
}

bool SdlFontFace::RenderGlyph(char32_t codepoint, GlyphBitmap& out) {
    // Drawn in opaque white, so the glyph's shape is carried by the alpha channel, the one part
    // that is kept.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(m_Font, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return false;
    }
    out.width = surface->w;
    out.height = surface->h;
    out.alpha.resize(static_cast<std::size_t>(surface->w * surface->h));
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows; out.alpha is
        // packed with none.
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch);
        for (int column = 0; column < surface->w; ++column) {
            // ARGB8888 holds alpha in the top byte: 0x80FFFFFF >> 24 leaves 0x80, or 128.
            out.alpha[static_cast<std::size_t>(row * surface->w + column)] =
                static_cast<std::uint8_t>(source[column] >> 24);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace Engine
