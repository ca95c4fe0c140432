#pragma once

namespace KestinGame {

// A store product by its role; the store catalogue gives its id.
enum class ProductName : int {
    Unknown = 0,
    Subscript_Weekly = 1,
    SubScript_Monthly = 2,
    SubScript_Yearly = 3,
};

}  // namespace KestinGame
