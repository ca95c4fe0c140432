/*
 * Holds one product's store-reported prices as plain data, which PayManager keeps in a map with
 * string keys and the JSON macro lists field by field.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/persistence/JsonOptional.h"
#include "framework/core/persistence/JsonRecord.h"
#include "services/store/ProductOfferInfo.h"

namespace KestinGame::QD {

// The price information a store reports for one product.
struct ProductInfo {
    std::string productID;
    std::string productName;
    std::string price;
    std::string offPrice;
    bool isPriceOff = false;
    float offRate = 0.0f;
    float priceValue = 0.0f;
    std::string priceSymbol;
    std::string priceWithoutCurrency;
    std::string currencyCode;
    // A list here, but at most one offer in the iOS field below; an empty list or nullopt means
    // that no offer is held.
    std::vector<ProductOfferInfo> offerInfo_android;
    std::optional<ProductOfferInfo> offerInfo_ios;
    std::string subscriptionGroupId;

    KAVO_JSON_RECORD(ProductInfo, productID, productName, price, offPrice, isPriceOff, offRate, priceValue,
                     priceSymbol, priceWithoutCurrency, currencyCode, offerInfo_android, offerInfo_ios,
                     subscriptionGroupId)
};

}  // namespace KestinGame::QD
