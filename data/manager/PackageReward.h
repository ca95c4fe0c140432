#pragma once

namespace PelkoParade::QD {

// The gems and hints one plan level of a product type grants.
struct PackageReward {
    int gemCount = 0;
    int hintCount = 0;
};

}  // namespace PelkoParade::QD
