#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/FontStyle.h"
#include "engine/ui/IFontFace.h"

namespace Engine {

// The seam between fonts and the library that reads and draws them. `synthetic` is the style the
// rasteriser makes itself (Normal when the file already carries it).
class IFontRasterizer {
public:
    virtual ~IFontRasterizer() = default;

    // Opens a font file at a size; null with the reason in error.
    virtual std::unique_ptr<IFontFace> OpenFile(const std::string& path, int size, FontStyle synthetic,
                                                std::string& error) = 0;
    // Opens a font from its file's bytes, which must outlive the face; null with the reason in error.
    virtual std::unique_ptr<IFontFace> OpenBytes(std::span<const std::uint8_t> bytes, int size,
                                                 FontStyle synthetic, std::string& error) = 0;
};

}  // namespace Engine
