#pragma once

#include "framework/loading/IDecode_Str.h"

namespace KavoFramWork {

// The AES text cipher under the framework key (SaveFile), as a text codec.
class Decode_Str_AES : public IDecode_Str {
public:
    // The Base64 ciphertext of the text.
    std::optional<std::string> Encode(const std::optional<std::string>& text) override;
    // The plain text; none when it does not decrypt.
    std::optional<std::string> Decode(const std::optional<std::string>& text) override;
};

}  // namespace KavoFramWork
