#pragma once

#include <functional>
#include <string>

namespace PelkoParade::UI {

// The entry of the older picture cell: what a tap on a picture would call with its id.
struct JigsawMainListItemData {
    std::function<void(const std::string&)> itemClickHandle;
};

}  // namespace PelkoParade::UI
