#pragma once

#include <string>
#include <string_view>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The UTF-8 text encoding of the framework's files. Texts are UTF-8 inside the program already,
// so encoding copies the bytes; only the byte-order mark differs.
class UTF8Encoding {
public:
    explicit UTF8Encoding(bool emitByteOrderMark = false) : m_EmitByteOrderMark(emitByteOrderMark) {}

    // The byte-order mark this encoding writes before a file's text; empty when it writes none.
    Bytes GetPreamble() const;
    // The bytes of the text (without the byte-order mark).
    Bytes GetBytes(std::string_view text) const { return ToBytes(text); }
    // The text of the bytes, with a leading byte-order mark removed.
    std::string GetString(const Bytes& bytes) const;

private:
    bool m_EmitByteOrderMark;
};

}  // namespace KavoFramWork
