#pragma once

#include <optional>
#include <string>

#include "data/manager/IapMap.h"
#include "data/manager/PackageReward.h"
#include "framework/core/events/ProductName.h"
#include "framework/core/events/ProductType.h"

namespace PelkoParade::QD {

// The store's price texts of a product, by its role or by its store id, and the catalogue's rows
// and rewards (the store manager provides it). Main thread only.
class IStoreLink {
public:
    virtual ~IStoreLink() = default;
    virtual std::optional<std::string> GetProductShowPrice(KestinGame::ProductName product) const = 0;
    virtual std::optional<std::string> GetProductShowPrice(const std::string& productId) const = 0;
    virtual float GetProductPriceValue(KestinGame::ProductName product) const = 0;
    virtual float GetProductPriceValue(const std::string& productId) const = 0;
    virtual std::string GetProductPriceSymbol(KestinGame::ProductName product) const = 0;
    virtual std::string GetProductPriceSymbol(const std::string& productId) const = 0;
    virtual std::optional<IapMap> GetIapMapByProductId(const std::string& productId) const = 0;
    virtual std::optional<IapMap> GetIapMapByProductName(KestinGame::ProductName product) const = 0;
    virtual std::optional<PackageReward> GetProductReward(KestinGame::ProductType type,
                                                          int typeValue) const = 0;
};

}  // namespace PelkoParade::QD
