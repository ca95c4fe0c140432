#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace ContentTools {

// One generated picture: which painter, palette and seed make it.
struct ArtRecipe {
    std::string name;
    std::string title;
    std::string kind;
    std::size_t palette = 0;
    std::uint32_t seed = 0;
    std::vector<int> classIds;
};

// The generated pictures of a catalogue: landscapes, patterns and mosaics in turn, each with a
// palette and seed of its own, so that a catalogue builds without any package installed.
class ArtSource {
public:
    // The first count pictures of the fixed sequence.
    static std::vector<ArtRecipe> List(int count);
    static Engine::DecodedImage Render(const ArtRecipe& recipe, int size);
};

}  // namespace ContentTools
