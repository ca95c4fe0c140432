#pragma once

#include "framework/loading/LoadResultType.h"

namespace KavoFramWork {

// The result of a picture load, from the network or not.
struct LoadResultInfo {
    LoadResultInfo(bool isNetValue, LoadResultType result) : isNet(isNetValue), resultType(result) {}

    bool isNet;
    LoadResultType resultType;
};

}  // namespace KavoFramWork
