/*
 * Builds the table at compile time, then folds in one byte per lookup, highest bit first.
 */
#include "framework/core/crypto/CRC32.h"

#include <array>

namespace KavoFramWork {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        // The index starts in the top byte and is shifted out bit by bit; index 1 reaches the top
        // bit at the last step, so table[1] is 0x04C11DB7.
        std::uint32_t value = n << 24;
        for (int step = 0; step < 8; ++step) {
            value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04C11DB7u : value << 1;
        }
        table[n] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t CRC32::GetCRC32(const Bytes& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc = kTable[(byte ^ (crc >> 24)) & 0xFFu] ^ (crc << 8);
    }
    return crc;
}

}  // namespace KavoFramWork
