#pragma once

#include "framework/loading/TextureSizeAdaptStyle.h"

namespace KavoFramWork {

// A UI component on a raw image that fits the image to the size of the texture it shows.
class ITextureSizeAdaptor {
public:
    virtual ~ITextureSizeAdaptor() = default;
    virtual void AdaptTextureSize(int texWidth, int texHeight, TextureSizeAdaptStyle adaptStyle) = 0;
};

}  // namespace KavoFramWork
