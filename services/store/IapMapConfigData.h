#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/manager/IapMap.h"
#include "data/manager/PackageReward.h"
#include "services/bridge/SDKDefine.h"
#include "services/store/DiscountPackageReward.h"
#include "services/store/IapConfigSaveData.h"

namespace KestinGame::QD {

using PelkoParade::QD::IapMap;
using PelkoParade::QD::PackageReward;

// The built-in store catalogue: the three subscriptions, the rewards of each product type and
// plan level, the default store product records, and a cache of the prices a store reported.
// Main thread only.
class IapMapConfigData {
public:
    static constexpr const char* kCacheName = "__IapMapConfig";

    // Fills the rows, the lookups, the default records and the rewards, and reads the cache.
    void Init();

    const IapMap* GetIapProductInfo(ProductName productName) const;
    // The row of the store id (then a discounted row); null for an empty id or none.
    const IapMap* GetIapProductInfo(const std::string& productId) const;
    // Entry typeValue - 1 of the type's rewards; null when the type has none or it is out of range.
    const PackageReward* GetPackageRewardConfig(ProductType type, int typeValue) const;
    const SDK::SDKDefine::PayProductInfo* GetPayProductInfo(const std::string& productId) const;
    std::vector<SDK::SDKDefine::PayProductInfo> GetPayProductInfoList() const;
    // The cached price records; null without a cache or with an empty list.
    const std::vector<ProductInfo>* GetProductInfoList() const;
    // Replaces the cached records with the map's values and writes the cache; an empty map does
    // nothing.
    void UpdateProductInfo(const std::map<std::string, ProductInfo>& products);

    bool IsDiscountIap(const std::string& productId) const {
        return GetDiscountIapInfo(productId) != nullptr;
    }
    const IapMap* GetDiscountIapInfo(const std::string& productId) const;
    const DiscountPackageReward* GetDiscountPackageReward(const std::string& productId) const;
    const std::vector<IapMap>& GetAllDiscountIapInfo() const { return m_discountProductList; }
    const std::vector<IapMap>& GetConfigList() const { return m_configList; }

    static std::string CachePath();

private:
    void AddRow(const std::string& iapId, ProductName name, float usPrice, int typeValue);
    void LoadCache();

    std::unique_ptr<IapConfigSaveData> m_SaveData;
    std::vector<IapMap> m_configList;
    std::vector<IapMap> m_discountProductList;
    std::map<std::string, std::size_t> m_productIdDic;
    std::map<ProductName, std::size_t> m_productNameDic;
    std::map<std::string, std::vector<PackageReward>> m_packageDic;
    std::map<std::string, SDK::SDKDefine::PayProductInfo> m_defaultPayProductInfoDic;
    std::vector<DiscountPackageReward> m_discountPackageList;
};

}  // namespace KestinGame::QD
