#pragma once

#include <string>
#include <vector>

#include "tools/ui_art/AtlasList.h"
#include "tools/ui_art/PngFile.h"

namespace UiArt {

// Packs sprite images into one atlas image with the rectangles file the engine's SpriteAtlas
// reads. Sprites sit on shelves, tallest first, with transparent padding between them; the colour
// of each sprite's edge is bled into the transparent pixels around and inside it, so that filtered
// sampling shows no dark fringe.
class AtlasPacker {
public:
    static constexpr int kPadding = 2;

    struct Result {
        Image image;
        std::string json;
    };

    // The images are in list order; false (with the reason on stderr) when they do not fit.
    static bool Pack(const AtlasList& list, const std::vector<Image>& images, Result& out);

private:
    struct Placement {
        int x = 0;
        int y = 0;
    };

    static int ChooseWidth(const std::vector<Image>& images);
    static std::vector<Placement> PlaceOnShelves(const std::vector<Image>& images, int width, int& height);
    static void Blit(const Image& sprite, Placement at, Image& atlas);
    static void Bleed(Image& atlas, int left, int top, int width, int height);
};

}  // namespace UiArt
