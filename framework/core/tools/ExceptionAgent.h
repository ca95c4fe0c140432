#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/tools/BaseInfo.h"
#include "framework/core/tools/ExceptionSendInfo.h"

namespace GameException {

// Builds the report of one group of equal records, with the device and app record.
class ExceptionAgent {
public:
    // Fills the device and app record once.
    ExceptionAgent();

    // The report of a group, keys in their fixed order (e_object ... e_count).
    nlohmann::ordered_json GetSendDict(const std::string& md5, const ExceptionSendInfo& sendInfo) const;
    // The first three "."-parts written one after the other as an int (1.2.3 gives 123); -1 for
    // fewer than three parts, 0 when that is not an int.
    static int TransVersionToInt(const std::string& version);
    const BaseInfo& GetBaseInfo() const { return mBaseInfo; }

private:
    BaseInfo mBaseInfo;
};

}  // namespace GameException
