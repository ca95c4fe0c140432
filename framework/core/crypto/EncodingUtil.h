#pragma once

#include <memory>

#include "framework/core/crypto/UTF8Encoding.h"

namespace KavoFramWork {

// The one text encoding of the framework's files.
class EncodingUtil {
public:
    // A new UTF-8 encoding that writes no byte-order mark.
    static std::unique_ptr<UTF8Encoding> UTF8() { return std::make_unique<UTF8Encoding>(false); }
};

}  // namespace KavoFramWork
