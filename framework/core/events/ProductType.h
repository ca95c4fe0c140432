#pragma once

namespace KestinGame {

// The kind of a store product.
enum class ProductType : int {
    Unknown = 0,
    NormalPackage = 1,
    Subscription = 2,
};

}  // namespace KestinGame
