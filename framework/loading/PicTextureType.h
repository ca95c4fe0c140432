#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/kernel/EnumTraits.h"

namespace KavoFramWork {

// The texture variants of a picture; stored and compared as these integers.
enum class PicTextureType : int {
    NoPaint_Low = 0,     // the CDN thumbnail, cached as a file
    Paint_Low = 1,       // the 800 x 800 image of the whole picture
    NoPaint_Middle = 2,  // asked for by no part of the game; no file
    NoPaint_High = 3,    // asked for by no part of the game; no file, the thumbnail's URL
    Paint_High = 4,      // asked for by no part of the game; file suffix "_PH"
    Paint_Ori = 5,       // the 2048 x 2048 image, read from its file, never through the cache
    NetImageIcon = 6,    // a UI image from the CDN, cached as a file
};

template <>
struct EnumTraits<PicTextureType> {
    static std::vector<EnumEntry<PicTextureType>> Values() {
        return {{PicTextureType::NoPaint_Low, "NoPaint_Low"},
                {PicTextureType::Paint_Low, "Paint_Low"},
                {PicTextureType::NoPaint_Middle, "NoPaint_Middle"},
                {PicTextureType::NoPaint_High, "NoPaint_High"},
                {PicTextureType::Paint_High, "Paint_High"},
                {PicTextureType::Paint_Ori, "Paint_Ori"},
                {PicTextureType::NetImageIcon, "NetImageIcon"}};
    }
};

// The variant's name, or its number for a value outside the enumeration.
inline std::string ToString(PicTextureType type) {
    for (const auto& [value, name] : EnumTraits<PicTextureType>::Values()) {
        if (value == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace KavoFramWork
