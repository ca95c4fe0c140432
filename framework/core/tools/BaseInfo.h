#pragma once

#include <string>

namespace GameException {

// The device and app that a report comes from.
struct BaseInfo {
    int appVersion = -1;
    std::string appVersionStr;
    std::string osVersion;
    std::string engineVersion;
    std::string platform;
    std::string device;
};

}  // namespace GameException
