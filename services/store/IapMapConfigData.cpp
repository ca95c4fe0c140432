/*
 * Builds the subscription catalogue in memory and keeps the store's reported prices in an
 * encrypted cache file. Init has to run before the lookups: it adds the rows, indexes them by
 * store id and by name, derives the default pay records and reads the cache. The lookups answer
 * pointers into the members, so those hold only until the member is refilled. UpdateProductInfo
 * replaces the price records in memory and on disk together.
 */
#include "services/store/IapMapConfigData.h"

#include <charconv>

#include "data/globals/PathDefine.h"
#include "framework/core/crypto/SConfig.h"
#include "framework/core/persistence/SaveFile.h"

namespace KestinGame::QD {

namespace {

constexpr PackageReward kSubscriptionReward{100, 10};

// to_chars writes the shortest text that reads back as the same float, so 1.99f gives "1.99" in
// any locale. It adds no terminating zero, which is why the string is built up to end.ptr.
std::string FloatText(float value) {
    char text[32];
    std::to_chars_result end = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, end.ptr);
}

}  // namespace

std::string IapMapConfigData::CachePath() {
    return PelkoParade::QD::PathDefine::GetNewConfigSavePath(kCacheName);
}

void IapMapConfigData::Init() {
    // The lists and lookups are emptied before they are filled, so a second Init does not double
    // the rows.
    m_configList.clear();
    AddRow("sorvin_weekly_subscription", ProductName::Subscript_Weekly, 1.99f, 1);
    AddRow("sorvin_monthly_subscription", ProductName::SubScript_Monthly, 4.99f, 2);
    AddRow("sorvin_yearly_subscription", ProductName::SubScript_Yearly, 24.99f, 3);

    m_productIdDic.clear();
    m_productNameDic.clear();
    m_defaultPayProductInfoDic.clear();
    for (std::size_t i = 0; i < m_configList.size(); ++i) {
        const IapMap& row = m_configList[i];
        // The lookups hold positions and not pointers, since pointers would dangle when the row
        // vector grows or is copied.
        m_productIdDic[row.c_iapId] = i;
        m_productNameDic[row.productName] = i;
        SDK::SDKDefine::PayProductInfo info;
        info.productId = row.c_iapId;
        info.consumable = row.payType == PayType::Sub ? "2" : "0";
        info.price = FloatText(row.c_usPrice);
        m_defaultPayProductInfoDic[row.c_iapId] = info;
    }
    LoadCache();
    m_packageDic.clear();
    m_packageDic["NormalPackage"] = {};
    // One entry for each plan level, in the order of the type values 1 to 3 given to the rows
    // above. A new level needs its entry here, or its reward lookup answers null.
    m_packageDic["Subscription"] = {kSubscriptionReward, kSubscriptionReward, kSubscriptionReward};
}

void IapMapConfigData::AddRow(const std::string& iapId, ProductName name, float usPrice, int typeValue) {
    IapMap row;
    // Ids count from 1 in the order of adding: the first row sees an empty list and gets 1, the
    // third gets 3.
    row.c_id = static_cast<int>(m_configList.size()) + 1;
    row.c_iapId = iapId;
    row.productName = name;
    row.productType = ProductType::Subscription;
    row.payType = PayType::Sub;
    row.c_typeValue = typeValue;
    row.c_usPrice = usPrice;
    m_configList.push_back(row);
}

void IapMapConfigData::LoadCache() {
    std::unique_ptr<IapConfigSaveData> record = KavoFramWork::SaveFile::ReadRecord<IapConfigSaveData>(
        CachePath(), KavoFramWork::SConfig::StringEncryptionKey());
    // A cache that can't be read leaves m_SaveData as it was, which on a first start is null;
    // prices then come from the catalogue.
    if (record) {
        m_SaveData = std::move(record);
    }
}

const IapMap* IapMapConfigData::GetIapProductInfo(ProductName productName) const {
    auto found = m_productNameDic.find(productName);
    return found != m_productNameDic.end() ? &m_configList[found->second] : nullptr;
}

const IapMap* IapMapConfigData::GetIapProductInfo(const std::string& productId) const {
    if (productId.empty()) {
        return nullptr;
    }
    auto found = m_productIdDic.find(productId);
    return found != m_productIdDic.end() ? &m_configList[found->second] : GetDiscountIapInfo(productId);
}

const PackageReward* IapMapConfigData::GetPackageRewardConfig(ProductType type, int typeValue) const {
    const char* name = type == ProductType::Subscription    ? "Subscription"
                       : type == ProductType::NormalPackage ? "NormalPackage"
                                                            : "Unknown";
    // The name built above is the key into the reward map. "Unknown" is not filled in, and
    // "NormalPackage" has an empty list, so both end in null.
    auto found = m_packageDic.find(name);
    if (found == m_packageDic.end() || typeValue < 1 || typeValue > static_cast<int>(found->second.size())) {
        return nullptr;
    }
    // Type values start at 1 and the list at 0: the yearly plan's 3 reads entry 2, while 0 and 4
    // were refused above.
    return &found->second[static_cast<std::size_t>(typeValue - 1)];
}

const SDK::SDKDefine::PayProductInfo* IapMapConfigData::GetPayProductInfo(
    const std::string& productId) const {
    auto found = m_defaultPayProductInfoDic.find(productId);
    return productId.empty() || found == m_defaultPayProductInfoDic.end() ? nullptr : &found->second;
}

std::vector<SDK::SDKDefine::PayProductInfo> IapMapConfigData::GetPayProductInfoList() const {
    std::vector<SDK::SDKDefine::PayProductInfo> list;
    // The map is walked in the order of its keys, so the monthly plan comes first, then weekly,
    // then yearly, unlike the rows of the catalogue.
    for (const auto& entry : m_defaultPayProductInfoDic) {
        list.push_back(entry.second);
    }
    return list;
}

const std::vector<ProductInfo>* IapMapConfigData::GetProductInfoList() const {
    return m_SaveData && !m_SaveData->productInfoList.empty() ? &m_SaveData->productInfoList : nullptr;
}

void IapMapConfigData::UpdateProductInfo(const std::map<std::string, ProductInfo>& products) {
    if (products.empty()) {
        return;
    }
    if (!m_SaveData) {
        m_SaveData = std::make_unique<IapConfigSaveData>();
    }
    // The new set replaces the old one whole: a product missing from the map loses its cached
    // price. Only the values are stored, so each record must carry its own product id.
    m_SaveData->productInfoList.clear();
    for (const auto& entry : products) {
        m_SaveData->productInfoList.push_back(entry.second);
    }
    // Written with the same path and key that LoadCache reads with; changing one side alone would
    // make the cache unreadable.
    KavoFramWork::SaveFile::WriteRecordText(CachePath(), m_SaveData->ToJsonText(),
                                            KavoFramWork::SConfig::StringEncryptionKey());
}

const IapMap* IapMapConfigData::GetDiscountIapInfo(const std::string& productId) const {
    if (productId.empty()) {
        return nullptr;
    }
    for (const IapMap& row : m_discountProductList) {
        if (row.c_iapId == productId) {
            return &row;
        }
    }
    return nullptr;
}

const DiscountPackageReward* IapMapConfigData::GetDiscountPackageReward(const std::string& productId) const {
    if (productId.empty()) {
        return nullptr;
    }
    for (const DiscountPackageReward& reward : m_discountPackageList) {
        if (reward.productId() == productId) {
            return &reward;
        }
    }
    return nullptr;
}

}  // namespace KestinGame::QD
