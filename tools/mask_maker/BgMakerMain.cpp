// Makes the background textures and the list of backgrounds the game offers:
//   bg_maker LIST --texture NAME FILE   writes the texture as JPEG bytes (a byte resource)
//   bg_maker LIST --configs FILE        writes the game's background settings
#include <iostream>
#include <string>

#include "tools/mask_maker/BackgroundPainter.h"
#include "tools/mask_maker/ToolFiles.h"

namespace {

using namespace MaskMaker;

constexpr int kJpegQuality = 90;

int WriteTexture(const BackgroundList& list, const std::string& name, const std::filesystem::path& file) {
    const BackgroundList::Entry* entry = list.FindTexture(name);
    std::optional<Engine::DecodedImage> image =
        entry != nullptr ? BackgroundPainter::Paint(*entry, list.GetWidth(), list.GetHeight()) : std::nullopt;
    if (!image) {
        std::cerr << "bg_maker: no texture background named '" << name << "'\n";
        return 1;
    }
    std::vector<std::uint8_t> jpeg =
        Engine::ImageCodec::EncodeJpeg(image->pixels.data(), image->width, image->height, kJpegQuality);
    return !jpeg.empty() && ToolFiles::Write(file, jpeg) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 2 ? argv[2] : "";
    bool textureMode = mode == "--texture" && argc == 5;
    bool configsMode = mode == "--configs" && argc == 4;
    if (!textureMode && !configsMode) {
        std::cerr << "usage: bg_maker LIST --texture NAME FILE | bg_maker LIST --configs FILE\n";
        return 2;
    }
    std::optional<std::string> text = ToolFiles::ReadText(argv[1]);
    std::optional<BackgroundList> list = text ? BackgroundList::Parse(*text) : std::nullopt;
    if (!list) {
        return 1;
    }
    if (configsMode) {
        return ToolFiles::WriteText(argv[3], list->ConfigListJson()) ? 0 : 1;
    }
    return WriteTexture(*list, argv[3], argv[4]);
}
