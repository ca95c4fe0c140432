/*
 * Advances a 64-bit state by a fixed step and scrambles a copy of it for each draw, so the
 * sequence depends on the seed and the number of draws alone.
 */
#include "tools/mask_maker/SeededRandom.h"

namespace MaskMaker {

std::uint64_t SeededRandom::Next() {
    std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SeededRandom::Range(double min, double max) {
    // Keeps the top 53 bits, which a double holds exactly; the largest value gives 1 - 2^-53, so
    // unit stays below 1.
    double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
    return min + (max - min) * unit;
}

bool SeededRandom::Coin() {
    return (Next() >> 63) != 0;
}

}  // namespace MaskMaker
