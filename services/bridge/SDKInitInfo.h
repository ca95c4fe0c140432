#pragma once

#include <cstdint>
#include <string>

namespace SDK {

// The start-up record sent to the phone side: the user's group 0..99 and whether ads start.
struct SDKInitInfo {
    std::int32_t GroupId = 0;
    std::int32_t IsInitAD = 1;

    // {"GroupId":57,"IsInitAD":1}: the members in this order, without spaces.
    std::string ToJson() const;
};

}  // namespace SDK
