#pragma once

#include <cstdint>

namespace MaskMaker {

// A small pseudo-random sequence (SplitMix64) that gives the same numbers for a seed on every
// platform and compiler, so that generated art does not change between builds.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    // A number in [min, max).
    double Range(double min, double max);
    // True or false with even odds.
    bool Coin();

private:
    std::uint64_t m_State;
};

}  // namespace MaskMaker
