#pragma once

#include <functional>
#include <string>

#include "framework/core/events/ProductName.h"

namespace KestinGame {

// A request to buy a product. The form made from a product name alone (store id and discount
// flag from the catalogue entry of that name) comes with the store catalogue.
struct RequestPurchaseProductArgs {
    std::string productId;
    bool isDiscount = false;
    int offerIndex = -1;
    ProductName productName = ProductName::Unknown;
    std::function<void()> onPaySuccessHandler;
};

}  // namespace KestinGame
