#pragma once

#include <cstdint>

namespace ContentTools {

// Smooth value noise on a hashed lattice, and its fractal sum; every value lies in [0, 1] and
// depends only on the seed and the position.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_Seed(seed) {}

    float Value(float x, float y) const;
    // Octaves of Value, each at twice the frequency and half the weight of the one before.
    float Fbm(float x, float y, int octaves) const;
    // A hash of the lattice point in [0, 1].
    float Hash(int x, int y) const;

private:
    std::uint32_t m_Seed;
};

}  // namespace ContentTools
