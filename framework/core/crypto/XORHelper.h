#pragma once

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The 2-byte repeating XOR of picture-data files (obfuscation). The key is the setting
// "byte-xor-key" (hex).
class XORHelper {
public:
    static constexpr const char* kKeySetting = "byte-xor-key";
    static constexpr const char* kDefaultKeyHex = "5ac3";

    // XORs even bytes with the first key byte and odd bytes with the second, in place; applying
    // it twice restores the input. Returns the same array.
    static Bytes& DoXOR(Bytes& bytes);
    // The same with a key of its own (repeated; none changes nothing), for tools that run without
    // the engine's settings.
    static Bytes& DoXOR(Bytes& bytes, const Bytes& key);
    // The 2-byte key in use.
    static Bytes Key();
};

}  // namespace KavoFramWork
