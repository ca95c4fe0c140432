/*
 * At blends the slopes of the four lattice points around a position, and Fractal sums At over ever
 * finer scales. Directions come from Hash, computed from the seed on demand, so there is no table
 * to fill and calls can come in any order.
 */
#include "tools/mask_maker/GradientNoise.h"

#include <cmath>

namespace MaskMaker {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Runs from 0 to 1 with zero first and second derivatives at both ends, so cells join without
// creases.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double GradientNoise::Hash(std::int64_t x, std::int64_t y) const {
    // x is mixed before y joins it, so swapping the coordinates gives another key. Unsigned
    // arithmetic makes negative coordinates wrap in a defined way.
    std::uint64_t key = Mix(m_Seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(x)) ^
                        (0xC2B2AE3D27D4EB4Full * static_cast<std::uint64_t>(y));
    // The top 53 bits fill a double exactly, and the result stays below 1.
    return static_cast<double>(Mix(key) >> 11) * 0x1.0p-53;
}

double GradientNoise::Gradient(std::int64_t ix, std::int64_t iy, double dx, double dy) const {
    double angle = Hash(ix, iy) * 6.283185307179586;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

double GradientNoise::At(double x, double y) const {
    // Rounding down, not towards zero, keeps cells even across the axes: -0.3 lies in cell -1 at
    // 0.7.
    double fx = std::floor(x);
    double fy = std::floor(y);
    auto ix = static_cast<std::int64_t>(fx);
    auto iy = static_cast<std::int64_t>(fy);
    double dx = x - fx;
    double dy = y - fy;
    double u = Fade(dx);
    double v = Fade(dy);
    double bottom =
        Gradient(ix, iy, dx, dy) + u * (Gradient(ix + 1, iy, dx - 1, dy) - Gradient(ix, iy, dx, dy));
    double top = Gradient(ix, iy + 1, dx, dy - 1) +
                 u * (Gradient(ix + 1, iy + 1, dx - 1, dy - 1) - Gradient(ix, iy + 1, dx, dy - 1));
    return 1.4 * (bottom + v * (top - bottom));
}

double GradientNoise::Fractal(double x, double y, int octaves, double gain) const {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that their lattices do not line up.
        sum += amplitude * At(x + octave * 17.31, y - octave * 9.77);
        total += amplitude;
        amplitude *= gain;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the range of At. It needs at least one octave.
    return sum / total;
}

}  // namespace MaskMaker
