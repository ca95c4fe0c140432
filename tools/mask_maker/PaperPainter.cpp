/*
 * Paints paper pixel by pixel from layered noise, then lays fibres over it and darkens the
 * finished picture with a vignette. The noise fields and the fibre generator get neighbouring
 * seeds, so one seed fixes the whole picture. Needs at least two tones.
 */
#include "tools/mask_maker/PaperPainter.h"

#include <algorithm>

#include "tools/mask_maker/BackgroundPainter.h"
#include "tools/mask_maker/FibreField.h"
#include "tools/mask_maker/GradientNoise.h"

namespace MaskMaker {

std::vector<Tone> PaperPainter::Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width,
                                      int height) {
    GradientNoise formation(seed);
    GradientNoise tooth(seed + 1);
    SeededRandom random(seed + 2);
    FibreField darkFibres(width, height);
    FibreField lightFibres(width, height);
    // Grows with the area, so the density stays the same: 1000 x 1000 pixels get 2000 fibres of
    // each kind.
    int count = width * height / 500;
    darkFibres.Lay({count, 8, 45, 0.06, 0, 6.3}, random);
    // Continues the random sequence of the dark fibres, so equal settings still give different
    // fibres. Swapping the two calls would change the picture for a given seed.
    lightFibres.Lay({count, 8, 45, 0.06, 0, 6.3}, random);
    Tone white{1, 1, 1};
    std::vector<Tone> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double cloud = formation.Fractal(x / 240.0, y / 240.0, 5);
            // The offset of 50 reads another part of the same noise, away from the clouds.
            double fleck = formation.Fractal(x / 22.0 + 50, y / 22.0, 2);
            // The tooth: a fine height field lit from the top-left.
            double here = tooth.Fractal(x / 2.6, y / 2.6, 2);
            double there = tooth.Fractal((x + 0.8) / 2.6, (y + 0.8) / 2.6, 2);
            double grain = formation.Hash(x, y) - 0.5;
            Tone colour = tones[0].Mix(tones[1], std::clamp(0.25 + 0.45 * cloud + 0.12 * fleck, 0.0, 1.0));
            colour = colour.Scaled(1 + 0.07 * (here - there) + 0.015 * grain);
            // The cap keeps the blend from overshooting the fibre colour where the fibre value is
            // above 2.5.
            colour = colour.Mix(tones[1].Scaled(0.9), std::min(1.0, 0.4 * darkFibres.At(x, y)));
            colour = colour.Mix(white, std::min(1.0, 0.45 * lightFibres.At(x, y)));
            pixels[static_cast<std::size_t>(y) * width + x] = colour;
        }
    }
    BackgroundPainter::Vignette(pixels, width, height, 0.07);
    return pixels;
}

}  // namespace MaskMaker
