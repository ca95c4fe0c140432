#include "tools/ui_art/ContactSheet.h"

#include <algorithm>

#include "tools/ui_art/PngFile.h"

namespace UiArt {

namespace {

constexpr int kPageWidth = 2400;
constexpr int kMargin = 48;
constexpr int kCell = 220;
constexpr int kLabel = 34;
constexpr const char* kBackground = "#8E939B";
constexpr const char* kCellColour = "#80858D";

std::string Text(int x, int y, int size, const std::string& text, const char* weight = "normal") {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" font-family=\"Lato\" font-size=\"" + std::to_string(size) + "\" font-weight=\"" + weight +
           "\" fill=\"#FFFFFF\">" + text + "</text>\n";
}

}  // namespace

std::string ContactSheet::Make(const Palette& palette, const std::vector<Family>& families) {
    int y = kMargin;
    std::string body = Text(kMargin, y + 56, 64, "UI art", "bold");
    y += 100;
    body += Swatches(palette, y);
    for (const Family& family : families) {
        body += Sprites(family, y);
    }
    y += kMargin;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           std::to_string(kPageWidth) + "\" height=\"" + std::to_string(y) +
           "\">\n<rect width=\"100%\" height=\"100%\" fill=\"" + kBackground + "\"/>\n" + body + "</svg>\n";
}

std::string ContactSheet::Swatches(const Palette& palette, int& y) {
    std::string out = Text(kMargin, y + 40, 44, "Palette", "bold");
    y += 64;
    const int size = 150;
    const int perRow = (kPageWidth - 2 * kMargin) / size;
    int column = 0;
    for (const Palette::Entry& entry : palette.GetEntries()) {
        int x = kMargin + column * size;
        out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(size - 12) + "\" height=\"90\" rx=\"14\" fill=\"" + entry.hex + "\"/>\n";
        out += Text(x, y + 116, 22, entry.name);
        out += Text(x, y + 140, 18, entry.hex);
        if (++column == perRow) {
            column = 0;
            y += 160;
        }
    }
    y += column == 0 ? 20 : 180;
    return out;
}

std::string ContactSheet::Sprites(const Family& family, int& y) {
    std::string out = Text(kMargin, y + 40, 44, family.name, "bold");
    y += 64;
    const int perRow = (kPageWidth - 2 * kMargin) / kCell;
    int column = 0;
    for (const AtlasList::Sprite& sprite : family.list.GetSprites()) {
        int x = kMargin + column * kCell;
        out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(kCell - 12) + "\" height=\"" + std::to_string(kCell - 12) +
               "\" rx=\"10\" fill=\"" + kCellColour + "\"/>\n";
        std::optional<Image> image = PngFile::Read(family.imageFolderOnDisk / (sprite.name + ".png"));
        if (image) {
            float fit = std::min(1.0f, static_cast<float>(kCell - 36) /
                                           static_cast<float>(std::max(image->width, image->height)));
            int w = static_cast<int>(static_cast<float>(image->width) * fit);
            int h = static_cast<int>(static_cast<float>(image->height) * fit);
            int left = x + (kCell - 12 - w) / 2, top = y + (kCell - 12 - h) / 2;
            out += "<image x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
                   std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" xlink:href=\"" +
                   family.imageFolder + "/" + sprite.name + ".png\"/>\n";
        }
        bool sliced = sprite.border != std::array<int, 4>{0, 0, 0, 0};
        out += Text(x, y + kCell + 14, 20, sprite.name + (sliced ? " [9]" : ""));
        if (++column == perRow) {
            column = 0;
            y += kCell + kLabel + 16;
        }
    }
    y += column == 0 ? 20 : kCell + kLabel + 36;
    return out;
}

}  // namespace UiArt
