#pragma once

#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace KavoFramWork {

// Swaps and shuffles of any list.
class ListExtensions {
public:
    // Swaps two elements; nothing when either index is negative or not below the count.
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        auto count = static_cast<int>(list.size());
        if (indexA < 0 || indexB < 0 || indexA >= count || indexB >= count) {
            return;
        }
        std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    }
    // Shuffles in place (Fisher-Yates on the engine's random); lists of 0 or 1 draw nothing.
    template <class T>
    static void RandomList_Shuffle(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            int k = Engine::Random::Range(0, n);
            --n;
            Swap(list, k, n);
        }
    }
};

}  // namespace KavoFramWork
