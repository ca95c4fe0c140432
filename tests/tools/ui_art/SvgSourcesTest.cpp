/*
 * Checks the SVG sources against the atlas lists, the drawn PNG files and the palette, without
 * drawing anything itself. The first test starts from the list files, follows each sprite to its
 * source and its picture, and then walks the source folders to find files no list mentions. The
 * second searches the source text with regular expressions. Both need the drawing step to have
 * filled the folders named by the build's path macros or the sources to be in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/ui_art/AtlasList.h"
#include "tools/ui_art/Palette.h"
#include "tools/ui_art/PngFile.h"

namespace {

using namespace UiArt;
namespace fs = std::filesystem;

const fs::path kSources = UI_ART_SOURCE_DIR;
const fs::path kDrawn = UI_ART_DRAWN_DIR;

// A file that cannot be opened gives an empty string, which the first test reports as a missing
// source.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The whole-number value of an attribute of the root <svg> element.
int RootSize(const std::string& svg, const std::string& attribute) {
    std::smatch match;
    // [^>]* keeps the match inside the opening tag, and the whitespace before the name stops
    // "width" from matching in "stroke-width". Only plain digits count: "64" gives 64, while
    // "64px" or "6.5" gives -1, which no real image size equals.
    std::regex pattern("<svg[^>]*\\s" + attribute + "=\"([0-9]+)\"");
    return std::regex_search(svg, match, pattern) ? std::stoi(match[1]) : -1;
}

std::vector<std::string> AtlasNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSources / "atlases")) {
        // The stem doubles as the folder name under svg and under the drawn files, so Common.json
        // leads to svg/Common. The order of the names is unspecified.
        names.push_back(entry.path().stem().string());
    }
    return names;
}

// Every SVG source belongs to its atlas's list, and every listed sprite was drawn from it at the
// source's own size, with something visible and a nine-slice border that fits.
TEST(SvgSourcesTest, EverySourceIsListedAndDrawn) {
    std::vector<std::string> atlases = AtlasNames();
    // Adding or removing an atlas list means changing this count.
    ASSERT_EQ(atlases.size(), 4u);
    for (const std::string& atlas : atlases) {
        std::optional<AtlasList> list = AtlasList::Load(kSources / "atlases" / (atlas + ".json"));
        ASSERT_TRUE(list) << atlas;
        std::set<std::string> listed;
        for (const AtlasList::Sprite& sprite : list->GetSprites()) {
            // Filled during this loop and used after it, when the folder is searched for unlisted
            // sources.
            listed.insert(sprite.name);
            std::string svg = ReadText(kSources / "svg" / atlas / (sprite.name + ".svg"));
            ASSERT_FALSE(svg.empty()) << atlas << "/" << sprite.name << " has no source";
            std::optional<Image> drawn = PngFile::Read(kDrawn / atlas / (sprite.name + ".png"));
            ASSERT_TRUE(drawn) << atlas << "/" << sprite.name << " was not drawn";
            EXPECT_EQ(drawn->width, RootSize(svg, "width")) << sprite.name;
            EXPECT_EQ(drawn->height, RootSize(svg, "height")) << sprite.name;
            bool visible = false;
            // Index 3 is the first pixel's alpha byte and each step of 4 moves to the next pixel;
            // the loop ends at the first visible one.
            for (std::size_t i = 3; i < drawn->rgba.size() && !visible; i += 4) {
                visible = drawn->rgba[i] > 0;
            }
            EXPECT_TRUE(visible) << sprite.name << " is empty";
            const auto& [left, bottom, right, top] = sprite.border;
            // Opposite borders may meet but not overlap: a border of 4, 5, 6, 7 needs a width of
            // at least 10 and a height of at least 12.
            EXPECT_LE(left + right, drawn->width) << sprite.name;
            EXPECT_LE(top + bottom, drawn->height) << sprite.name;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(kSources / "svg" / atlas)) {
            EXPECT_TRUE(listed.count(entry.path().stem().string())) << entry.path() << " is in no atlas list";
        }
    }
}

// Colours come from the palette only: every class names a palette colour (an unknown one would
// draw black), and no source writes a colour of its own.
TEST(SvgSourcesTest, ColoursComeFromThePalette) {
    std::optional<Palette> palette = Palette::Load(kSources / "palette.json");
    ASSERT_TRUE(palette);
    std::set<std::string> colours;
    for (const Palette::Entry& entry : palette->GetEntries()) {
        colours.insert(entry.name);
    }
    const std::regex classes("class=\"([^\"]*)\"");
    // Finds colour values written directly as "#", in the three attributes named.
    const std::regex own("(fill|stroke|stop-color)=\"#");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources / "svg")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::string svg = ReadText(entry.path());
        EXPECT_FALSE(std::regex_search(svg, own)) << entry.path() << " writes a colour of its own";
        // The iterator refers to svg and classes rather than copying them, so both must outlive
        // the loop.
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), classes); it != std::sregex_iterator();
             ++it) {
            std::string list = (*it)[1];
            std::istringstream words(list);
            for (std::string word; words >> word;) {
                // A class is one of three prefix letters, a dash and a palette name: "f-gold" is
                // known when the palette has "gold". The length test comes first, so a bare "f-"
                // is refused before the name is looked up.
                bool known = word.size() > 2 && (word[0] == 'f' || word[0] == 'k' || word[0] == 's') &&
                             word[1] == '-' && colours.count(word.substr(2));
                EXPECT_TRUE(known) << entry.path() << " uses the class '" << word << "'";
            }
        }
    }
}

}  // namespace
