// The UI art tool, one step a call:
//   ui_art css PALETTE OUT_CSS                      the stylesheet the SVG sources are drawn with
//   ui_art pack LIST PNG_DIR OUT_PNG OUT_JSON       one atlas from the sprites' images
//   ui_art sheet PALETTE OUT_SVG (NAME LIST PNG_DIR)...   the contact sheet page
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/ui_art/AtlasList.h"
#include "tools/ui_art/AtlasPacker.h"
#include "tools/ui_art/ContactSheet.h"
#include "tools/ui_art/Palette.h"
#include "tools/ui_art/PngFile.h"

namespace {

using namespace UiArt;

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::trunc);
    file << text;
    if (!file) {
        std::cerr << "ui_art: cannot write " << path << "\n";
    }
    return static_cast<bool>(file);
}

int Css(const std::vector<std::string>& args) {
    std::optional<Palette> palette = Palette::Load(args[0]);
    return palette && WriteText(args[1], palette->ToCss()) ? 0 : 1;
}

int Pack(const std::vector<std::string>& args) {
    std::optional<AtlasList> list = AtlasList::Load(args[0]);
    if (!list) {
        return 1;
    }
    std::vector<Image> images;
    for (const AtlasList::Sprite& sprite : list->GetSprites()) {
        std::filesystem::path file = std::filesystem::path(args[1]) / (sprite.name + ".png");
        std::optional<Image> image = PngFile::Read(file);
        if (!image) {
            std::cerr << "ui_art: cannot read " << file << "\n";
            return 1;
        }
        images.push_back(std::move(*image));
    }
    AtlasPacker::Result atlas;
    if (!AtlasPacker::Pack(*list, images, atlas)) {
        return 1;
    }
    std::filesystem::create_directories(std::filesystem::path(args[2]).parent_path());
    if (!PngFile::Write(args[2], atlas.image)) {
        std::cerr << "ui_art: cannot write " << args[2] << "\n";
        return 1;
    }
    return WriteText(args[3], atlas.json) ? 0 : 1;
}

int Sheet(const std::vector<std::string>& args) {
    std::optional<Palette> palette = Palette::Load(args[0]);
    if (!palette || (args.size() - 2) % 3 != 0) {
        return 1;
    }
    std::filesystem::path page = args[1];
    std::vector<ContactSheet::Family> families;
    for (std::size_t i = 2; i + 2 < args.size(); i += 3) {
        std::optional<AtlasList> list = AtlasList::Load(args[i + 1]);
        if (!list) {
            return 1;
        }
        std::filesystem::path folder = args[i + 2];
        families.push_back({args[i], std::move(*list),
                            folder.lexically_relative(page.parent_path()).generic_string(), folder});
    }
    return WriteText(page, ContactSheet::Make(*palette, families)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string step = args.empty() ? "" : args.front();
    std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (step == "css" && rest.size() == 2) {
        return Css(rest);
    }
    if (step == "pack" && rest.size() == 4) {
        return Pack(rest);
    }
    if (step == "sheet" && rest.size() >= 2) {
        return Sheet(rest);
    }
    std::cerr << "usage: ui_art css PALETTE OUT_CSS | pack LIST PNG_DIR OUT_PNG OUT_JSON |"
                 " sheet PALETTE OUT_SVG (NAME LIST PNG_DIR)...\n";
    return 2;
}
