#pragma once

#include <memory>

#include "engine/ui/IFontRasterizer.h"

namespace Engine {

// Fonts through SDL2_ttf; the library stays up while a rasteriser lives.
class SdlFontRasterizer final : public IFontRasterizer {
public:
    // Starts SDL_ttf; null (logged) when it does not start.
    static std::unique_ptr<IFontRasterizer> Create();
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    std::unique_ptr<IFontFace> OpenFile(const std::string& path, int size, FontStyle synthetic,
                                        std::string& error) override;
    std::unique_ptr<IFontFace> OpenBytes(std::span<const std::uint8_t> bytes, int size, FontStyle synthetic,
                                         std::string& error) override;

private:
    SdlFontRasterizer() = default;
};

}  // namespace Engine
