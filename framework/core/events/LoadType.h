#pragma once

namespace PelkoParade::QD {

// How a loaded page joins its list.
enum class LoadType : int {
    Add = 0,
    RefreshAll = 1,
};

}  // namespace PelkoParade::QD
