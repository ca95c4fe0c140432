/*
 * Turns a seed and a position into repeatable noise: Hash gives lattice points their values, Value
 * blends the four around a position, and Fbm sums Value at rising frequencies.
 */
#include "tools/content_maker/Noise.h"

#include <cmath>

namespace ContentTools {

namespace {

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float Noise::Hash(int x, int y) const {
    // The casts to unsigned make negative coordinates and overflow wrap in a defined way.
    std::uint32_t h = m_Seed ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^
                      (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, and the divisor is the largest such value, so exactly 1 can
    // occur.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float Noise::Value(float x, float y) const {
    // Floor, not a cast, keeps the fraction right below zero: -0.3 gives cell -1 and fraction 0.7.
    float fx = std::floor(x);
    float fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    float tx = Fade(x - fx);
    float ty = Fade(y - fy);
    float top = Lerp(Hash(ix, iy), Hash(ix + 1, iy), tx);
    float bottom = Lerp(Hash(ix, iy + 1), Hash(ix + 1, iy + 1), tx);
    return Lerp(top, bottom, ty);
}

float Noise::Fbm(float x, float y, int octaves) const {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so that lattice lines of different octaves do not meet.
        sum += weight * Value(x + 17.31f * static_cast<float>(i), y - 9.73f * static_cast<float>(i));
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Dividing by the weights used (0.875 for three octaves) keeps the sum in [0, 1]; octaves must
    // be at least 1.
    return sum / total;
}

}  // namespace ContentTools
