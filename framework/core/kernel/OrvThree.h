#pragma once

#include <utility>

// A plain record of three values.
template <class T, class K, class W>
struct OrvThree {
    OrvThree() = default;
    OrvThree(T _t, K _k, W _w) : t(std::move(_t)), k(std::move(_k)), w(std::move(_w)) {}

    T t{};
    K k{};
    W w{};
};
