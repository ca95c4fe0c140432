/*
 * Turns a background entry into an image by handing its seed and tones to the painter of its
 * material, then converting the resulting tones to colours. Pixels lie row by row in one vector,
 * so the pixel at (x, y) has index y * width + x in both Vignette and ToImage.
 */
#include "tools/mask_maker/BackgroundPainter.h"

#include "tools/mask_maker/LinenPainter.h"
#include "tools/mask_maker/PaperPainter.h"
#include "tools/mask_maker/StonePainter.h"
#include "tools/mask_maker/WoodPainter.h"

namespace MaskMaker {

// Paint relies on this list: its last branch takes whatever is not named before it, so a material
// added here without its own branch would come out as stone.
bool BackgroundPainter::Knows(std::string_view material) {
    return material == "paper" || material == "linen" || material == "wood" || material == "stone";
}

std::optional<Engine::DecodedImage> BackgroundPainter::Paint(const BackgroundList::Entry& entry, int width,
                                                             int height) {
    if (entry.pureColor || !Knows(entry.material) || entry.tones.size() < 2) {
        return std::nullopt;
    }
    std::vector<Tone> pixels;
    if (entry.material == "paper") {
        pixels = PaperPainter::Paint(entry.seed, entry.tones, width, height);
    } else if (entry.material == "linen") {
        pixels = LinenPainter::Paint(entry.seed, entry.tones, width, height);
    } else if (entry.material == "wood") {
        pixels = WoodPainter::Paint(entry.seed, entry.tones, width, height);
    } else {
        pixels = StonePainter::Paint(entry.seed, entry.tones, width, height);
    }
    return ToImage(pixels, width, height);
}

// Scales each pixel in place by its squared distance from the centre. With strength 0.2 the centre
// keeps nearly its full tone, the middle of an edge about 0.9 and a corner about 0.8.
void BackgroundPainter::Vignette(std::vector<Tone>& pixels, int width, int height, double strength) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double dx = (x + 0.5) / width - 0.5;
            double dy = (y + 0.5) / height - 0.5;
            Tone& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            pixel = pixel.Scaled(1 - strength * 2 * (dx * dx + dy * dy));
        }
    }
}

Engine::DecodedImage BackgroundPainter::ToImage(const std::vector<Tone>& pixels, int width, int height) {
    Engine::DecodedImage image{width, height, std::vector<Engine::Color32>(pixels.size())};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        image.pixels[i] = pixels[i].ToColor32();
    }
    return image;
}

}  // namespace MaskMaker
