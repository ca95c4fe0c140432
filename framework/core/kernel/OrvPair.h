#pragma once

#include <utility>

// A plain record of two values.
template <class T, class K>
struct OrvPair {
    OrvPair() = default;
    OrvPair(T _t, K _k) : t(std::move(_t)), k(std::move(_k)) {}

    T t{};
    K k{};
};
