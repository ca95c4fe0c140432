#pragma once

#include <optional>

#include "framework/core/crypto/Bytes.h"
#include "framework/loading/NetFileType.h"

namespace KavoFramWork {

// Unwraps downloaded bytes by their file type.
class INetLoadDecoder {
public:
    virtual ~INetLoadDecoder() = default;
    // The unwrapped bytes; none when they cannot be read or the type is unknown.
    virtual std::optional<Bytes> DecodeBytes(const Bytes& bytes, NetFileType fileType) = 0;
};

}  // namespace KavoFramWork
