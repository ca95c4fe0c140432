#pragma once

#include <cstdint>

#include "framework/core/crypto/CRC32.h"

namespace KavoFramWork {

// Front end of the CRC-32.
class CRC32Helper {
public:
    // CRC32::GetCRC32 of the bytes.
    static std::uint32_t GetCRC32(const Bytes& bytes) { return CRC32::GetCRC32(bytes); }
};

}  // namespace KavoFramWork
