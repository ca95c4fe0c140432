#pragma once

#include <optional>
#include <string>

namespace KavoFramWork {

// A text codec: text to text both ways; a missing text stays missing.
class IDecode_Str {
public:
    virtual ~IDecode_Str() = default;
    // The encoded form of the text.
    virtual std::optional<std::string> Encode(const std::optional<std::string>& text) = 0;
    // The text back; none when it cannot be read.
    virtual std::optional<std::string> Decode(const std::optional<std::string>& text) = 0;
};

}  // namespace KavoFramWork
