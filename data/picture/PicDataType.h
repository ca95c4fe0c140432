#pragma once

namespace PelkoParade::QD {

// Which list a picture record comes from.
enum class PicDataType : int {
    Gallery = 0,
    Daily = 1,
    Bonus = 2,
    Feature = 3,
};

}  // namespace PelkoParade::QD
