#pragma once

#include <string>

namespace PelkoParade::QD {

// Comparison of MD5 texts of the tables, which come as 32 hex digits (computed here) or as 24
// Base64 characters (as the content server may give them).
class MD5Text {
public:
    // Whether both texts name the same digest: equal texts, or two readable forms of one digest.
    static bool SameDigest(const std::string& first, const std::string& second);
};

}  // namespace PelkoParade::QD
