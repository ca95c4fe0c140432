#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/persistence/JsonHelper.h"

namespace PelkoParade::QD {

// What a finished content download gave: its error text, the reply's server time and its
// top-level JSON object.
class NetLoadResponse {
public:
    int error_code = -1;
    std::string error_msg;
    // A server time in seconds since 1970 UTC; no reply fills it.
    std::uint64_t utcTime = 0;
    // The reply object held "utc"; utcMTime is its whole number (0 when it is none).
    bool isUtcMTimeValid = false;
    std::int64_t utcMTime = 0;
    // Milliseconds from sending to finishing.
    double costTime = 0.0;
    std::string serverCostTime;
    // The reply's top-level JSON object, or null.
    std::shared_ptr<KavoFramWork::JsonData> data;
};

}  // namespace PelkoParade::QD
