#pragma once

#include <vector>

#include "framework/core/persistence/BaseSaveData.h"
#include "services/store/ProductInfo.h"

namespace KestinGame::QD {

// The cached price information of the store's products.
class IapConfigSaveData : public KavoFramWork::BaseSaveData {
public:
    std::vector<ProductInfo> productInfoList;

    KAVO_SAVE_RECORD(IapConfigSaveData, BaseSaveData, productInfoList)
};

}  // namespace KestinGame::QD
