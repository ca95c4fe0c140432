#pragma once

#include <cstdint>

namespace Engine {

// The engine's process-wide pseudo-random numbers (a seeded Mersenne Twister). Main thread only.
class Random {
public:
    // Restarts the sequence from a seed, so that a run can be repeated.
    static void InitState(std::uint32_t seed);
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A float in [min, max).
    static float Range(float min, float max);
    // A float in [0, 1).
    static float GetValue();
};

}  // namespace Engine
