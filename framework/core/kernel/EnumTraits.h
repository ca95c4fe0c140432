#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace KavoFramWork {

// The values and names of an enumeration, which C++ cannot list by itself. An enumeration that
// the enum helpers walk specializes this with
//   static std::vector<std::pair<E, std::string_view>> Values() { return {{E::A, "A"}, ...}; }
template <class E>
struct EnumTraits;

// The name and number of one value of an enumeration.
template <class E>
using EnumEntry = std::pair<E, std::string_view>;

}  // namespace KavoFramWork
