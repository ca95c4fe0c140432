#pragma once

#include <cstdint>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// Table-driven CRC-32/MPEG-2: polynomial 0x04C11DB7, start 0xFFFFFFFF, no reflection, no final XOR.
class CRC32 {
public:
    // The CRC of the bytes; 0xFFFFFFFF for no bytes.
    static std::uint32_t GetCRC32(const Bytes& bytes);
};

}  // namespace KavoFramWork
