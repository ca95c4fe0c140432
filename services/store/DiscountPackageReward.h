#pragma once

#include <string>

namespace KestinGame::QD {

// What a discounted product grants; the catalogue holds none.
struct DiscountPackageReward {
    std::string m_productId;
    int hintCount = 0;
    int bucketCount = 0;
    int tokenCount = 0;
    int vipCount = 0;

    const std::string& productId() const { return m_productId; }
};

}  // namespace KestinGame::QD
