#pragma once

#include <cstddef>
#include <type_traits>

// Walks over arrays and other ranges as if the walks were their members.
class BaseExtension {
public:
    // Calls act with every element in order; nothing for a null act.
    template <class Array, class Act>
    static void ForEach(Array& array, const Act& act) {
        if (!IsSet(act)) {
            return;
        }
        for (auto& element : array) {
            act(element);
        }
    }
    // Calls act with (index, element) for every element in order; nothing for a null act.
    template <class Array, class Act>
    static void ForEachNeedIndex(Array& array, const Act& act) {
        if (!IsSet(act)) {
            return;
        }
        std::size_t index = 0;
        for (auto& element : array) {
            act(static_cast<int>(index++), element);
        }
    }

private:
    template <class Act>
    static bool IsSet(const Act& act) {
        if constexpr (std::is_constructible_v<bool, const Act&>) {
            return static_cast<bool>(act);
        } else {
            return true;
        }
    }
};
