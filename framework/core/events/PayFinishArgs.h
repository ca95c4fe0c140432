/*
 * Describes how one purchase ended: which product and order, how it was paid, and an error text.
 */
#pragma once

#include <string>

#include "framework/core/events/PayType.h"
#include "framework/core/events/ProductType.h"

namespace KestinGame {

// A purchase has ended.
struct PayFinishArgs {
    // Success is 0 and also the default of result, so a raiser must set Failed or Cancel
    // explicitly.
    enum class PayResult : int { Success = 0, Failed = 1, Cancel = 2 };

    std::string productId;
    std::string orderId;
    PayResult result = PayResult::Success;
    KestinGame::PayType payType = KestinGame::PayType::Unknown;
    ProductType productType = ProductType::Unknown;
    std::string errorMsg;
};

}  // namespace KestinGame
