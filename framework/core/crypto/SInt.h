#pragma once

#include <cstdint>

#include "framework/core/crypto/SConfig.h"

namespace KavoFramWork {

// An int kept in memory only in scrambled form.
class SInt {
public:
    SInt() = default;
    // Takes an already scrambled value as it is.
    static SInt FromScrambled(std::int32_t scrambled) {
        SInt value;
        value.m_Value = scrambled;
        return value;
    }
    // Scrambles the int.
    SInt(std::int32_t value) : m_Value(value ^ SConfig::kIntConfuseValue) {}  // NOLINT: implicit by design
    // The int back.
    operator std::int32_t() const { return m_Value ^ SConfig::kIntConfuseValue; }
    // The scrambled form held in memory.
    std::int32_t Scrambled() const { return m_Value; }

private:
    std::int32_t m_Value = 0;
};

}  // namespace KavoFramWork
