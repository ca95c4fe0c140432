#pragma once

#include <string>

#include "framework/core/events/PayType.h"
#include "framework/core/events/ProductName.h"
#include "framework/core/events/ProductType.h"

namespace PelkoParade::QD {

enum class DiscountType : int { Unknown = 0, NewUser = 1, Activity = 2 };

// One row of the store catalogue: a product with its store id, US price and plan level.
struct IapMap {
    int c_id = 0;
    std::string c_iapId;
    float c_usPrice = 0.0f;
    KestinGame::ProductType productType = KestinGame::ProductType::Unknown;
    KestinGame::ProductName productName = KestinGame::ProductName::Unknown;
    KestinGame::PayType payType = KestinGame::PayType::Unknown;
    DiscountType discountType = DiscountType::Unknown;
    // Plan level: 1 week, 2 month, 3 year; also the 1-based index into the type's rewards.
    int c_typeValue = 0;
    std::string c_symbol = "$";
    bool isDiscount = false;

    int TypeValue() const { return c_typeValue; }
    const std::string& GetProductId() const { return c_iapId; }
    float GetPriceValue() const { return c_usPrice; }
    const std::string& GetPriceSymbol() const { return c_symbol; }
    // The symbol followed by the price in its shortest form ("$1.99").
    std::string GetDefaultPrice() const;
};

}  // namespace PelkoParade::QD
