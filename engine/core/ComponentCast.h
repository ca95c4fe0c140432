#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

// dynamic_cast of a component, each pair of its dynamic type and the target type looked up once per
// thread: a cast to an interface walks the type's bases comparing their names, and the layout
// and drawing passes ask every component of every element for their interfaces each frame. The
// result is the same object's subobject, at the offset from its complete object that its type fixes.
class ComponentCast {
public:
    template <class T, class C>
    static T* To(C* component) {
        if (component == nullptr) {
            return nullptr;
        }
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        const std::type_info* type = &typeid(*component);
        auto found = offsets.find(type);
        if (found == offsets.end()) {
            T* cast = dynamic_cast<T*>(component);
            std::ptrdiff_t offset =
                cast == nullptr ? kNone : reinterpret_cast<char*>(cast) - CompleteObject(component);
            found = offsets.emplace(type, offset).first;
        }
        return found->second == kNone ? nullptr
                                      : reinterpret_cast<T*>(CompleteObject(component) + found->second);
    }

private:
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();

    template <class C>
    static char* CompleteObject(C* component) {
        return static_cast<char*>(dynamic_cast<void*>(component));
    }
};

}  // namespace Engine
