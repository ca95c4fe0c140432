#pragma once

namespace PelkoParade::QD {

// The list a screen asks a picture from.
enum class PicTypeInUI : int {
    baseType = 0,
    gallery = 1,
    daily = 2,
    feature = 3,
};

}  // namespace PelkoParade::QD
