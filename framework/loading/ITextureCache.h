#pragma once

#include <string>

#include "engine/render/Texture2D.h"
#include "framework/loading/PicAspectType.h"
#include "framework/loading/PicTextureType.h"

namespace KavoFramWork {

// A cached picture texture as loaders and agents see it: its key, its texture and the reference
// count that holders take and give back.
class ITextureCache {
public:
    virtual ~ITextureCache() = default;

    virtual const std::string& GetPicNameID() const = 0;
    virtual PicTextureType GetPicTextureType() const = 0;
    virtual PicAspectType GetPicAspectType() const = 0;
    // The texture; null once destroyed.
    virtual Engine::Texture2D* GetTexture() const = 0;
    // Takes a reference: the entry stays while it is held.
    virtual void Retain() = 0;
    // Gives a reference back; the last one starts the release delay.
    virtual void Release() = 0;
};

}  // namespace KavoFramWork
