#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/loading/PicTextureType.h"

namespace KavoFramWork {

// Frees picture textures held by image loaders: the loaders' textures are cleared, then every
// cached texture nobody holds any more is released at once. Main thread only.
class DataCacheHelper {
public:
    // Before a puzzle starts: every loader but those of the gallery's middle thumbnails.
    static void ClearPicCache_OnStartPaint();
    // The loaders of one picture whose texture type is one of the types (all of its loaders
    // without types); nothing for an empty id.
    static void ClearPicCache(const std::string& picNameID,
                              const std::optional<std::vector<PicTextureType>>& types);
};

}  // namespace KavoFramWork
