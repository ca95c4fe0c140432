#pragma once

#include <optional>
#include <string>

namespace PelkoParade::QD {

// What a banner opens.
enum class NetBannerType : int {
    show = 0,
    shop = 1,
    daily = 2,
    picture = 3,
    category = 4,
    outerlink = 5,
    otherlink = 6,
    collection = 7,
};

}  // namespace PelkoParade::QD
