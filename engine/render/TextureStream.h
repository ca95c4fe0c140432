#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/Texture2D.h"

namespace Engine {

// A JPEG made a texture with its smaller levels without its whole pixels in memory at any time: a
// worker decodes it a band of rows at a time while the caller has the texture's GPU storage made,
// then writes each band there as it comes and makes the smaller levels' rows from the bands.
class TextureStream {
public:
    static constexpr int kBandRows = 16;
    static constexpr std::size_t kMostBandsWaiting = 16;

    // The texture with its smaller levels: streamed, and not readable, when a renderer runs;
    // decoded whole otherwise. Null (logged) when the bytes are no JPEG that decodes. Main thread.
    static Texture2D* DecodeJpeg(std::span<const std::uint8_t> jpeg, std::string name);
};

}  // namespace Engine
