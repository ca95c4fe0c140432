#pragma once

#include <cstddef>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// Built-in keys and passwords, read from the running engine's settings with their built-in
// defaults. They are obfuscation keys the stored formats depend on: never log their values.
class KeySettings {
public:
    // The setting's text, or the fallback when it is missing or there is no running engine.
    static std::string GetText(const std::string& name, const std::string& fallback);
    // The setting as hexadecimal bytes of exactly the given count; the fallback (also hex) when
    // it is missing or not of that form.
    static Bytes GetHexBytes(const std::string& name, const std::string& fallbackHex, std::size_t count);
};

}  // namespace KavoFramWork
