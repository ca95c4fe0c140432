#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/ui_art/AtlasList.h"
#include "tools/ui_art/Palette.h"

namespace UiArt {

// An SVG page that shows the palette and every sprite of the atlases with its name on a neutral
// background, for a person to look over; rsvg-convert turns it into a PNG.
class ContactSheet {
public:
    struct Family {
        std::string name;
        AtlasList list;
        // Folder of the sprite images, relative to the page (librsvg reads images only below it).
        std::string imageFolder;
        std::filesystem::path imageFolderOnDisk;
    };

    // The page; sprites whose image is missing show as an empty cell.
    static std::string Make(const Palette& palette, const std::vector<Family>& families);

private:
    static std::string Swatches(const Palette& palette, int& y);
    static std::string Sprites(const Family& family, int& y);
};

}  // namespace UiArt
