#pragma once

#include <memory>
#include <string>

#include "framework/core/events/RequestPurchaseProductArgs.h"

namespace KestinGame {

// A purchase or restore has started.
struct PayStartArgs {
    enum class PayType : int { Pay = 0, RestorePay = 1 };

    std::string productId;
    PayType type = PayType::Pay;
    std::shared_ptr<RequestPurchaseProductArgs> productArgs;
    int offerIndex = -1;
};

}  // namespace KestinGame
