#pragma once

#include <string>

#include "framework/core/persistence/JsonRecord.h"

namespace KestinGame::QD {

// One bought product and how many times it was bought.
struct BoughtIapInfo {
    std::string productId;
    int count = 0;

    KAVO_JSON_RECORD(BoughtIapInfo, productId, count)
};

}  // namespace KestinGame::QD
