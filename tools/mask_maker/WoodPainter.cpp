/*
 * Paints a row of vertical planks, each with its own random cut, brightness and joint. The plank
 * values are drawn first and the pores next from the same generator, so changing the number of
 * draws for the planks also changes the pores. Each pixel is then placed in its plank, given a
 * ring, streak and pore colour, and shaded at the seams, with a vignette over the whole at the
 * end. Needs at least two tones.
 */
#include "tools/mask_maker/WoodPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/mask_maker/BackgroundPainter.h"
#include "tools/mask_maker/FibreField.h"
#include "tools/mask_maker/GradientNoise.h"

namespace MaskMaker {

namespace {

constexpr int kPlanks = 4;

struct Plank {
    double shift;    // where along the trunk it was cut
    double heart;    // the arches' middle, as a share of the width
    double tone;     // brightness of the whole plank
    double rings;    // ring density
    double jointAt;  // the butt joint, in pixels from the top
};

// Rises from 0 at from to 1 at to, level at both ends; from and to must differ.
double SmoothStep(double from, double to, double x) {
    double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

std::vector<Tone> WoodPainter::Paint(std::uint64_t seed, const std::vector<Tone>& tones, int width,
                                     int height) {
    GradientNoise noise(seed);
    SeededRandom random(seed + 1);
    std::vector<Plank> planks;
    for (int k = 0; k < kPlanks; ++k) {
        // A braced list is evaluated left to right, so the order of the fields is also the order
        // of the draws. The joint stays between 12 and 88 percent of the height.
        planks.push_back({random.Range(0, 8000), random.Range(0.3, 0.7), random.Range(-0.07, 0.07),
                          random.Range(4.5, 7.5), random.Range(0.12, 0.88) * height});
    }
    FibreField pores(width, height);
    pores.Lay({width * height / 200, 4, 16, 0.004, 1.5707963, 0.04}, random);
    double plankWidth = static_cast<double>(width) / kPlanks;
    std::vector<Tone> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With width 1000 a plank is 250 wide, so x = 620 falls in plank 2 at u = 120. The min
            // keeps rounding from giving an index past the last plank.
            int k = std::min(kPlanks - 1, static_cast<int>(x / plankWidth));
            const Plank& plank = planks[k];
            double u = x - k * plankWidth;
            double v = y + plank.shift;
            // The offsets by k move each plank to another part of the noise, so the grain breaks
            // off at the seams. Dividing v by more than u stretches the pattern along the plank.
            double wide = noise.Fractal(u / 380.0 + k * 13, v / 1500.0, 3);
            double fine = noise.Fractal(u / 60.0 + k * 7, v / 380.0, 3);
            double across = u / plankWidth - plank.heart;
            // The squared distance from the heart, added to the position along the plank, bends
            // lines of equal value into arches.
            double ring = 1.8 * (across * across * plank.rings * 3 + v / 650.0 + 1.1 * wide + 0.15 * fine) +
                          0.3 * noise.At(v / 240.0, k * 5.0);
            // Keeps the position within one growth ring: 7.3 becomes 0.3, and -0.2 becomes 0.8.
            ring -= std::floor(ring);
            // Dark wood builds up slowly from 0.62 to 0.9, then falls back to 0 between 0.93 and
            // 1, so it meets the light start of the next ring without a jump.
            double late = SmoothStep(0.62, 0.9, ring) * (1 - SmoothStep(0.93, 1.0, ring));
            double streak = noise.Fractal(u / 1.4 + k * 3, v / 70.0, 3);
            double mix = std::clamp(0.18 + 0.5 * late + 0.22 * streak + 0.1 * fine, 0.0, 1.0);
            Tone colour = tones[0].Mix(tones[1], mix).Scaled(1 + plank.tone);
            colour = colour.Mix(tones[1].Scaled(0.7), std::min(1.0, 0.35 * pores.At(x, y)));
            // Rounded plank edges, a dark gap between planks and at the joint.
            double edge = std::min(u, plankWidth - u);
            double joint = std::abs(y - plank.jointAt);
            colour = colour.Scaled(1 - 0.16 * std::exp(-edge / 2.5) - 0.1 * std::exp(-joint / 1.2));
            // The seam wins where both apply. With planks 250 wide only u = 0 is below 1, as u =
            // 249 is exactly 1 from the other side, so the gap is one pixel.
            if (edge < 1.0) {
                colour = tones[1].Scaled(0.4);
            } else if (joint < 0.6) {
                // The band is 1.2 pixels high, so at least one row falls in it: a joint at 300
                // darkens row 300, one at 300.5 darkens rows 300 and 301.
                colour = tones[1].Scaled(0.6);
            }
            // Uses the picture's own coordinates, so the sheen runs across the planks.
            double sheen = noise.Fractal(x / 700.0 + 40, y / 700.0, 2);
            pixels[static_cast<std::size_t>(y) * width + x] = colour.Scaled(1 + 0.05 * sheen);
        }
    }
    BackgroundPainter::Vignette(pixels, width, height, 0.12);
    return pixels;
}

}  // namespace MaskMaker
