/*
 * Plans generated pictures as recipes and paints them on demand. List derives each recipe from its
 * index alone, so a longer list begins with the same pictures as a shorter one. Render then picks
 * a painter by the recipe's kind, which ties the ids in the table to the comparisons there.
 */
#include "tools/content_maker/ArtSource.h"

#include <array>
#include <cstdio>
#include <map>

#include "tools/content_maker/LandscapePainter.h"
#include "tools/content_maker/MosaicPainter.h"
#include "tools/content_maker/PatternPainter.h"

namespace ContentTools {

namespace {

// The id goes into the picture's name and selects the painter; the class ids are the categories
// the picture belongs to.
struct Kind {
    const char* id;
    const char* title;
    std::vector<int> classIds;
};

// The order in which kinds follow one another; landscapes come twice as often.
const std::array<Kind, 10> kKinds = {{
    {"landscape", "Landscape", {103}},
    {"kaleidoscope", "Kaleidoscope", {104, 106}},
    {"glass_landscape", "Stained Glass Landscape", {105, 103}},
    {"truchet", "Woven Arcs", {104}},
    {"landscape", "Landscape", {103}},
    {"hex_kaleidoscope", "Hexagon Mandala", {105, 106}},
    {"ribbons", "Ribbons", {104, 106}},
    {"quilt", "Patchwork Quilt", {104}},
    {"hex_landscape", "Hexagon Landscape", {105, 103}},
    {"glass_ribbons", "Stained Glass Ribbons", {105, 106}},
}};

constexpr int kMotifSize = 160;

}  // namespace

std::vector<ArtRecipe> ArtSource::List(int count) {
    std::vector<ArtRecipe> list;
    std::map<std::string, int> perKind;
    const std::size_t palettes = Palette::All().size();
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kKinds[static_cast<std::size_t>(i) % kKinds.size()];
        // Counted by id, not by table row, so the two landscape rows share one series: indexes 0
        // and 4 become art_landscape_01 and art_landscape_02, and names stay unique.
        int number = ++perKind[kind.id];
        char suffix[16];
        std::snprintf(suffix, sizeof(suffix), "%02d", number);
        ArtRecipe recipe;
        recipe.name = std::string("art_") + kind.id + "_" + suffix;
        recipe.title = std::string(kind.title) + " " + suffix;
        recipe.kind = kind.id;
        // Steps through the palettes by 7 and shifts by one after each round. With 10 palettes,
        // indexes 0, 1 and 2 give 0, 7 and 4, and index 10 gives 1 instead of 0 again.
        recipe.palette =
            (static_cast<std::size_t>(i) * 7 + static_cast<std::size_t>(i) / palettes) % palettes;
        // The unsigned product wraps by design; as the multiplier is odd, different indexes still
        // give different seeds.
        recipe.seed = 0x9E3779B9u * static_cast<std::uint32_t>(i + 1) + 12345u;
        recipe.classIds = kind.classIds;
        list.push_back(std::move(recipe));
    }
    return list;
}

Engine::DecodedImage ArtSource::Render(const ArtRecipe& recipe, int size) {
    const Palette& palette = Palette::All()[recipe.palette % Palette::All().size()];
    const std::uint32_t seed = recipe.seed;
    if (recipe.kind == "kaleidoscope") {
        return PatternPainter::Kaleidoscope(size, seed, palette);
    }
    if (recipe.kind == "truchet") {
        return PatternPainter::Truchet(size, seed, palette);
    }
    if (recipe.kind == "ribbons") {
        return PatternPainter::Ribbons(size, seed, palette);
    }
    if (recipe.kind == "quilt") {
        return PatternPainter::Quilt(size, seed, palette);
    }
    if (recipe.kind == "glass_landscape") {
        // The small painting serves as the motif for the mosaic, with the next seed so that the
        // two do not share one.
        return MosaicPainter::StainedGlass(size, seed, palette,
                                           LandscapePainter::Paint(kMotifSize, seed + 1, palette));
    }
    if (recipe.kind == "glass_ribbons") {
        return MosaicPainter::StainedGlass(size, seed, palette,
                                           PatternPainter::Ribbons(kMotifSize, seed + 1, palette));
    }
    if (recipe.kind == "hex_kaleidoscope") {
        return MosaicPainter::Hexagons(size, seed, palette,
                                       PatternPainter::Kaleidoscope(kMotifSize, seed + 1, palette));
    }
    if (recipe.kind == "hex_landscape") {
        return MosaicPainter::Hexagons(size, seed, palette,
                                       LandscapePainter::Paint(kMotifSize, seed + 1, palette));
    }
    // Any kind not matched above is painted as a landscape, so a new table row needs its own
    // branch.
    return LandscapePainter::Paint(size, seed, palette);
}

}  // namespace ContentTools
