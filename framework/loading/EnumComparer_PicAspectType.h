#pragma once

#include <cstddef>

#include "framework/loading/PicAspectType.h"

namespace KavoFramWork {

// Equality and hash of PicAspectType for the cache's maps: equal when the values are equal, the
// hash is the value itself.
struct EnumComparer_PicAspectType {
    static const EnumComparer_PicAspectType SharedInstance;

    bool operator()(PicAspectType a, PicAspectType b) const { return a == b; }
    std::size_t operator()(PicAspectType type) const { return static_cast<std::size_t>(type); }
};

inline const EnumComparer_PicAspectType EnumComparer_PicAspectType::SharedInstance{};

}  // namespace KavoFramWork
