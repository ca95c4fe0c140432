#pragma once

#include <optional>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// A byte codec: bytes to bytes both ways.
class IDecode_Bytes {
public:
    virtual ~IDecode_Bytes() = default;
    // The encoded form of the bytes.
    virtual Bytes Encode(const Bytes& bytes) = 0;
    // The bytes back; none when they cannot be read.
    virtual std::optional<Bytes> Decode(const Bytes& bytes) = 0;
};

}  // namespace KavoFramWork
