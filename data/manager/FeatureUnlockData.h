#pragma once

namespace PelkoParade::QD {

// Whether a theme is still to be bought with gems, and its price.
struct FeatureUnlockData {
    enum class UnlockType : int {
        onlyProp = 0,
        notLock = 1,
    };

    UnlockType unlockType = UnlockType::notLock;
    int propPrice = 0;

    // The subscriber's price: 70 % of the price, truncated.
    int GetVipPropPrice() const { return propPrice * 7 / 10; }
};

}  // namespace PelkoParade::QD
