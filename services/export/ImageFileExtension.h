#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KestinGame {

// The file extension that matches encoded image bytes, so that a file is named by its content.
class ImageFileExtension {
public:
    // ".png" for PNG bytes, ".jpg" for JPEG bytes, none for anything else.
    static std::optional<std::string> Of(const KavoFramWork::Bytes& bytes);
};

}  // namespace KestinGame
