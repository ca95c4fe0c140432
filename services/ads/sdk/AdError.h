#pragma once

#include <string>

namespace AdsSdk {

// Why a load, a consent step or a show failed.
struct AdError {
    int code = 0;
    std::string message;
};

}  // namespace AdsSdk
