/*
 * Keeps SDL_ttf running for as long as a rasteriser lives and opens fonts from a path or from
 * memory. A failed open passes null to SdlFontFace::Adopt, which fills in the error.
 */
#include "engine/sdl/SdlFontRasterizer.h"

#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "engine/sdl/SdlFontFace.h"

namespace Engine {

std::unique_ptr<IFontRasterizer> SdlFontRasterizer::Create() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<IFontRasterizer>(new SdlFontRasterizer());
}

SdlFontRasterizer::~SdlFontRasterizer() {
    TTF_Quit();
}

std::unique_ptr<IFontFace> SdlFontRasterizer::OpenFile(const std::string& path, int size, FontStyle synthetic,
                                                       std::string& error) {
    return SdlFontFace::Adopt(TTF_OpenFont(path.c_str(), size), synthetic, error);
}

std::unique_ptr<IFontFace> SdlFontRasterizer::OpenBytes(std::span<const std::uint8_t> bytes, int size,
                                                        FontStyle synthetic, std::string& error) {
    // The stream does not copy the bytes and the font goes on reading from it, so they must
    // outlive the face. The font closes the stream itself.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return SdlFontFace::Adopt(stream != nullptr ? TTF_OpenFontRW(stream, 1, size) : nullptr, synthetic,
                              error);
}

}  // namespace Engine
