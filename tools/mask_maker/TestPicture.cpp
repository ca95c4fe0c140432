/*
 * Computes a square test image in which each pixel depends on its position alone. A hue gradient
 * forms the ground, and discs, rings and stripes are blended over it in that order. Edge widths
 * are worked out in pixels, so they stay equally sharp at different sizes.
 */
#include "tools/mask_maker/TestPicture.h"

#include <algorithm>
#include <cmath>

namespace MaskMaker {

namespace {

struct Rgb {
    double r, g, b;
};

// Converts hue, saturation and value to RGB; hue is in turns, must not be negative, and wraps at
// 1. Hue 0.5, saturation 0.8 and value 0.75 give h = 3, c = x = 0.6 and m = 0.15, so the result is
// (0.15, 0.75, 0.75).
Rgb FromHue(double hue, double saturation, double value) {
    double h = std::fmod(hue, 1.0) * 6.0;
    double c = value * saturation;
    double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double m = value - c;
    Rgb rgb = h < 1   ? Rgb{c, x, 0}
              : h < 2 ? Rgb{x, c, 0}
              : h < 3 ? Rgb{0, c, x}
              : h < 4 ? Rgb{0, x, c}
              : h < 5 ? Rgb{x, 0, c}
                      : Rgb{c, 0, x};
    return {rgb.r + m, rgb.g + m, rgb.b + m};
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

Engine::DecodedImage TestPicture::Make(int size) {
    Engine::DecodedImage picture{size, size,
                                 std::vector<Engine::Color32>(static_cast<std::size_t>(size) * size)};
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Taken at the pixel's centre, so u and v stay below 1 and the grid index below never
            // reaches 5.
            double u = (column + 0.5) / size;
            double v = (row + 0.5) / size;
            Rgb colour = FromHue(0.9 * u + 0.35 * v, 0.55, 0.95);
            // Discs of the opposite hue on a 5 x 5 grid, each ringed in white.
            double cu = (std::floor(u * 5) + 0.5) / 5;
            double cv = (std::floor(v * 5) + 0.5) / 5;
            // Measured in grid cells, so 0.5 is the distance from a disc's centre to the side of
            // its cell.
            double distance = std::hypot(u - cu, v - cv) * 5;
            // A cell spans size / 5 pixels, so the edge fades over one pixel. At size 500 the
            // radius is 36 pixels, and a point 35.5 pixels out gets (0.36 - 0.355) * 100 = 0.5.
            double disc = std::clamp((0.36 - distance) * size / 5.0, 0.0, 1.0);
            // Fades to nothing 4 pixels either side of its middle, whatever the size.
            double ring = std::clamp(1.0 - std::abs(distance - 0.41) * size / 20.0, 0.0, 1.0);
            colour = Mix(colour, FromHue(0.9 * cu + 0.35 * cv + 0.5, 0.8, 0.75), disc);
            colour = Mix(colour, {1, 1, 1}, ring * 0.85);
            // Fine diagonal stripes show which way up a tile is.
            double stripe = 0.5 + 0.5 * std::sin((u * 3 - v) * 60);
            // The stripes fade out under the discs, which keep their plain colour.
            colour = Mix(colour, {0, 0, 0}, 0.08 * stripe * (1 - disc));
            // All blend weights lie in 0..1, so the channels do too and need no clamp before the
            // cast.
            picture.pixels[static_cast<std::size_t>(row) * size + column] = {
                static_cast<std::uint8_t>(std::lround(colour.r * 255)),
                static_cast<std::uint8_t>(std::lround(colour.g * 255)),
                static_cast<std::uint8_t>(std::lround(colour.b * 255)), 255};
        }
    }
    return picture;
}

}  // namespace MaskMaker
