#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace KestinGame::QD {

// An introductory offer of a store product.
struct ProductOfferInfo {
    std::string priceSymbol;
    float orginal_price = 0.0f;
    float offer_price = 0.0f;

    // offer / original; 1 when there is no original price.
    float Get_Offer_Ratio() const { return orginal_price <= 0.0f ? 1.0f : offer_price / orginal_price; }
    // The symbol and the price with two decimals.
    std::string GetOrginalShowPrice() const;
    std::string GetOfferShowPrice() const;
    float GetOrginalPrice() const { return orginal_price; }
    float GetOfferPrice() const { return offer_price; }
    const std::string& GetPriceSymbol() const { return priceSymbol; }

    KAVO_JSON_RECORD(ProductOfferInfo, priceSymbol, orginal_price, offer_price)
};

}  // namespace KestinGame::QD
