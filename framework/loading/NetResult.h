#pragma once

#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The outcome of a wrapped HTTP request; the error message is never set.
struct NetResult {
    bool Flag = false;
    Bytes RawData;
    std::string TextData;
    std::string ErrorMessage;
};

}  // namespace KavoFramWork
