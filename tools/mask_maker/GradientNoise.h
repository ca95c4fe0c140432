#pragma once

#include <cstdint>

namespace MaskMaker {

// Smooth seeded gradient noise in the plane, the same for a seed everywhere, and sums of it
// over octaves for natural-looking variation.
class GradientNoise {
public:
    explicit GradientNoise(std::uint64_t seed) : m_Seed(seed) {}

    // About -1..1, smooth, with features about one unit apart.
    double At(double x, double y) const;
    // Octaves of At, each twice as fine and `gain` times as strong; about -1..1.
    double Fractal(double x, double y, int octaves, double gain = 0.5) const;
    // A hash of a lattice point, 0..1: white noise for grain.
    double Hash(std::int64_t x, std::int64_t y) const;

private:
    double Gradient(std::int64_t ix, std::int64_t iy, double dx, double dy) const;

    std::uint64_t m_Seed;
};

}  // namespace MaskMaker
