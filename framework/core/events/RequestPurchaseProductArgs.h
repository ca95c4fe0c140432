#pragma once

#include <functional>
#include <string>

#include "framework/core/events/ProductName.h"

namespace KestinGame {

// A request to buy a product.
struct RequestPurchaseProductArgs {
    std::string productId;
    bool isDiscount = false;
    int offerIndex = -1;
    ProductName productName = ProductName::Unknown;
    std::function<void()> onPaySuccessHandler;
};

}  // namespace KestinGame
