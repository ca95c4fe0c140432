#pragma once

#include <string>

#include "framework/core/events/ProductName.h"

namespace PelkoParade::QD {

// The store's price texts of a product, by its role or by its store id (the store manager
// provides it). Main thread only.
class IStoreLink {
public:
    virtual ~IStoreLink() = default;
    virtual std::string GetProductShowPrice(KestinGame::ProductName product) const = 0;
    virtual std::string GetProductShowPrice(const std::string& productId) const = 0;
    virtual float GetProductPriceValue(KestinGame::ProductName product) const = 0;
    virtual float GetProductPriceValue(const std::string& productId) const = 0;
    virtual std::string GetProductPriceSymbol(KestinGame::ProductName product) const = 0;
    virtual std::string GetProductPriceSymbol(const std::string& productId) const = 0;
};

}  // namespace PelkoParade::QD
