#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/manager/IapMap.h"
#include "framework/core/persistence/BaseDataProxy.h"
#include "services/store/QelData.h"

namespace KestinGame::QD {

// What the player has bought and the VIP level, saved in its own record; setting the level raises
// the VIP events of GameResponse::Iap. Main thread only.
class QelDataProxy : public KavoFramWork::BaseDataProxy {
public:
    static constexpr const char* kSaveName = "__QelDataPrefKey";

    void Load() override;

    // Counts one purchase of the row's product; an empty id records nothing.
    void RecordIapInfo(const PelkoParade::QD::IapMap& iap);
    bool IsExistIapInfo(const std::string& productId) const;
    // False while the catalogue has no row of that name.
    bool IsExistIapInfo(ProductName productName) const;
    // The purchases of that pay type since the record was loaded from the catalogue's rows.
    int GetBoughtIapCount(PayType type) const;
    bool IsVip() const { return VipLevel() > 0; }
    bool IsRealVip() const { return IsVip(); }
    int VipLevel() const { return saveData ? saveData->m_vipLevel : 0; }
    // Sets the level as a purchase (always saved and announced); false without a record.
    bool BuyVipLevel(int level);
    // Sets the level as a query (announced only when it changes); false without a record.
    bool SetVipLevel(int level);

    // Whether a purchase result of that order was already granted; an empty id never was.
    bool IsOrderGranted(const std::string& orderId) const;
    // Remembers the order as granted (saved); an empty id is not remembered.
    void MarkOrderGranted(const std::string& orderId);

protected:
    std::string GetSavePath() const override;
    KavoFramWork::BaseSaveData* GetSaveData() override { return saveData.get(); }

private:
    void SetVipLevelInternal(int level, bool isPurchase);
    void RebuildPayTypeCounts();

    std::unique_ptr<QelData> saveData;
    std::map<PayType, int> m_payTypeDic;
};

}  // namespace KestinGame::QD
