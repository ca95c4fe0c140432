#pragma once

#include "framework/loading/IDecode_Str.h"

namespace KavoFramWork {

// Base64 of the text's UTF-8 bytes, as a text codec; the empty text stays empty.
class Decode_Str_Base64 : public IDecode_Str {
public:
    // The Base64 text of the text.
    std::optional<std::string> Encode(const std::optional<std::string>& text) override;
    // The text of the Base64 bytes; none (logged) when it is not Base64.
    std::optional<std::string> Decode(const std::optional<std::string>& text) override;
};

}  // namespace KavoFramWork
