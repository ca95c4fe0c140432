#pragma once

#include <string>
#include <vector>

namespace SDK {

// One operation the desktop bridge was asked for, with its arguments as text.
struct BridgeCall {
    std::string method;
    std::vector<std::string> args;

    bool operator==(const BridgeCall&) const = default;
};

}  // namespace SDK
