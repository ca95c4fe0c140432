/*
 * Paints stone by adding several scales of noise to a base tone, then blending veins and
 * single-pixel specks of a second tone over it. Both noise sources derive from the one seed, and
 * the vignette comes last because it works on the finished picture. Needs at least two tones.
 */
#include "tools/mask_maker/StonePainter.h"

#include <cmath>

#include "tools/mask_maker/BackgroundPainter.h"
#include "tools/mask_maker/GradientNoise.h"

namespace MaskMaker {

std::vector<Tone> StonePainter::Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width,
                                      int height) {
    GradientNoise noise(seed);
    GradientNoise veins(seed + 1);
    std::vector<Tone> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Domain-warped clouds look like minerals settled in layers.
            double warp = noise.Fractal(x / 520.0, y / 520.0, 4);
            double cloud = noise.Fractal(x / 210.0 + 3.5 * warp, y / 210.0 + 3.5 * warp, 5);
            // Stretched about 35 times wider than high, which gives flat horizontal bands.
            double layers = noise.Fractal(x / 900.0, y / 26.0, 3);
            double ridge = 1 - std::abs(veins.Fractal(x / 340.0, y / 340.0, 5));
            // The ridge peaks at 1 where the noise crosses zero, and the high power narrows it to
            // a thin line: 0.99 stays at about 0.79, but 0.9 drops to about 0.08.
            double vein = std::pow(ridge, 24);
            double grain = noise.Fractal(x / 1.7, y / 1.7, 2);
            double speck = noise.Hash(x, y) > 0.994 ? 1.0 : 0.0;
            Tone colour = tones[0].Scaled(0.9 + 0.16 * cloud + 0.05 * layers + 0.05 * grain);
            // A speck on the crest of a vein takes 0.16 + 0.25 = 0.41 of the second tone.
            pixels[static_cast<std::size_t>(y) * width + x] =
                colour.Mix(tones[1], 0.16 * vein + 0.25 * speck);
        }
    }
    BackgroundPainter::Vignette(pixels, width, height, 0.16);
    return pixels;
}

}  // namespace MaskMaker
