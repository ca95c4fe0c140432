#pragma once

#include <cstddef>

#include "framework/loading/PicTextureType.h"

namespace KavoFramWork {

// Equality and hash of PicTextureType for the cache's maps: equal when the values are equal, the
// hash is the value itself.
struct EnumComparer_PicTextureType {
    static const EnumComparer_PicTextureType SharedInstance;

    bool operator()(PicTextureType a, PicTextureType b) const { return a == b; }
    std::size_t operator()(PicTextureType type) const { return static_cast<std::size_t>(type); }
};

inline const EnumComparer_PicTextureType EnumComparer_PicTextureType::SharedInstance{};

}  // namespace KavoFramWork
