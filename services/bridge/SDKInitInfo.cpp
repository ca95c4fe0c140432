/*
 * Turns the start-up record into compact JSON text.
 */
#include "services/bridge/SDKInitInfo.h"

#include <nlohmann/json.hpp>

namespace SDK {

std::string SDKInitInfo::ToJson() const {
    // The ordered type writes members as they are assigned below; the library's default object
    // sorts its keys.
    nlohmann::ordered_json json;
    json["GroupId"] = GroupId;
    json["IsInitAD"] = IsInitAD;
    return json.dump();
}

}  // namespace SDK
