#pragma once

#include <vector>

#include "framework/core/persistence/BaseSaveData.h"
#include "services/store/BoughtIapInfo.h"

namespace KestinGame::QD {

// The purchase record: the VIP level (0 none, 1 week, 2 month, 3 year) and the bought products.
class QelData : public KavoFramWork::BaseSaveData {
public:
    int m_vipLevel = 0;
    std::vector<BoughtIapInfo> m_boughtIapInfos;
    // Order ids already granted, so that a result delivered again grants nothing.
    std::vector<std::string> m_grantedOrderIds;

    int VipLevel() const { return m_vipLevel; }

    KAVO_SAVE_RECORD(QelData, BaseSaveData, m_vipLevel, m_boughtIapInfos, m_grantedOrderIds)
};

}  // namespace KestinGame::QD
