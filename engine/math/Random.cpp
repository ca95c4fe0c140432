/*
 * Draws all numbers from one shared Mersenne Twister, seeded from the system's random device until
 * InitState restarts it.
 */
#include "engine/math/Random.h"

#include <random>

namespace Engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * GetValue();
}

float Random::GetValue() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
}

}  // namespace Engine
