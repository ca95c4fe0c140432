#pragma once

#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// Checks downloaded bytes against an MD5 of a content table, in the table's own form: 32 hex
// digits or 24 Base64 characters.
class TableMD5 {
public:
    // True when the bytes have that MD5; false (logged) for another one or an MD5 of neither form.
    static bool Matches(const Bytes& bytes, const std::string& expected);
    // True when the text has the length of an MD5 in one of the two forms.
    static bool IsDigest(const std::string& text);
};

}  // namespace KavoFramWork
