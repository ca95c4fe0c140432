#pragma once

#include <string>

namespace GameException {

// One error or exception as the collector records it.
struct ExceptionInfo {
    std::string name;    // the error's type name
    std::string reason;  // its message
    std::string stack;   // its stack trace
};

}  // namespace GameException
