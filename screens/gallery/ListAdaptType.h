#pragma once

namespace PelkoParade::UI {

// The list layout of a device: phone or tablet.
enum class ListAdaptType : int {
    normal = 0,
    pad = 1,
};

}  // namespace PelkoParade::UI
