#pragma once

#include <memory>

#include "data/manager/NetLoadResponseType.h"
#include "framework/core/persistence/JsonHelper.h"

namespace PelkoParade::QD {

// What the request wrappers hand on: the code, the reply's JSON (null unless Success) and the
// milliseconds the request took.
class NetDataLoadResponse {
public:
    NetLoadResponseType resultType = NetLoadResponseType::None;
    std::shared_ptr<KavoFramWork::JsonData> jsonData;
    double costTime = 0.0;
};

}  // namespace PelkoParade::QD
